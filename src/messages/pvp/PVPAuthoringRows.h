#pragma once

#include "messages/content/RoomContextAutoRegister.h"

namespace velmora {

/// The authored form of a PVPEventInfoMessage.
class PVPEventInfoAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(PVPEventInfoAutoRegisterJson, "pvpEventInfo");

    int id = 0;
    int pvpEventId = 0;
    int startCurrencyIndex = 0;
    int expansionScheduleId = 0;
    int rewardScheduleId = 0;
    std::vector<int> opponentCurrencyDistribution;
};

/// The authored form of a PVPExpansionScheduleMessage.
class PVPExpansionScheduleAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(PVPExpansionScheduleAutoRegisterJson, "pvpExpansionSchedule");

    int id = 0;
    int64_t expansionId = 0;
    int itemCostScheduleId = 0;
    int variant = 0;
};

/// The authored form of a PVPItemCostScheduleMessage.
class PVPItemCostScheduleAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(PVPItemCostScheduleAutoRegisterJson, "pvpItemCostSchedule");

    int id = 0;
    int cost = 0;
};

/// The authored form of a PVPRewardScheduleMessage.
class PVPRewardScheduleAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(PVPRewardScheduleAutoRegisterJson, "pvpRewardSchedule");

    int id = 0;
    int points = 0;
    int rewardItemId = 0;
    int rewardQuantity = 0;
    std::string color;
    std::string color2;
};

} // namespace velmora
