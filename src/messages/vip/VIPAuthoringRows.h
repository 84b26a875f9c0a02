#pragma once

#include "messages/content/RoomContextAutoRegister.h"

namespace velmora {

/// The authored form of a WheelInfoMessage.
class WheelInfoAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(WheelInfoAutoRegisterJson, "wheelInfo");

    int id = 0;
    int spinCurrencyId = 0;
    int respinCost = 0;
    int extraSpinCost = 0;
    int extraSpinIncreaseRate = 0;
};

/// The authored form of a WheelWedgeInfoMessage.
class WheelWedgeInfoAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(WheelWedgeInfoAutoRegisterJson, "wheelWedgeInfo");

    int id = 0;
    int wedgeId = 0;
    int weight = 0;
    int itemId = 0;
    int amount = 0;
    int isBigWin = 0;
};

/// The authored form of a VIPEpisodeMessage.
class VIPEpisodeAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(VIPEpisodeAutoRegisterJson, "vipEpisodes");

    int id = 0;
    int ticketCost = 0;
    int expansionId = 0;
    int itemCostScheduleId = 0;
    std::string titleBundleName;
    std::string titleBundleName63;
    std::string titlePrefab;
    std::string backgroundColor;
};

/// The authored form of a LegacyVIPChapterScheduleMessage.
class LegacyVIPChapterScheduleAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(LegacyVIPChapterScheduleAutoRegisterJson, "legacyVipChapterSchedule");

    int id = 0;
};

/// The authored form of a VIPItemCostScheduleMessage.
class VIPItemCostScheduleAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(VIPItemCostScheduleAutoRegisterJson, "vipItemCostSchedule");

    int id = 0;
    int cost = 0;
};

/// The authored form of a VIPChapterScheduleMessage.
class VIPChapterScheduleAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(VIPChapterScheduleAutoRegisterJson, "vipChapterSchedule");

    int id = 0;
    bool readyToGo = false;
    std::string startDate;
    std::string minVersion;
    bool readyToGoPortrait = false;
};

} // namespace velmora
