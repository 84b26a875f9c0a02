/*
 * Declares the two JSON row types from which season settings and reward schedule items are
 * authored, each convertible to a message through its base's interface.
 */
#pragma once

#include "messages/content/RoomContextAutoRegister.h"

namespace velmora {

/// The authored form of a SeasonPassEventInfoMessage.
class SeasonPassEventInfoAutoRegisterJson : public RoomContextAutoRegisterJson {
    // The string is the name for this kind of row in the authored data, so it must match the
    // content.
    AUTHORING_ROW(SeasonPassEventInfoAutoRegisterJson, "seasonPassEventInfo");

    int id = 0;
    int seasonId = 0;
    std::string themeId;
    std::string uiBundleName;
    int rewardScheduleId = 0;
    int premiumRewardScheduleId = 0;
    int specialPremiumRewardPoints = 0;
    int specialPremiumRewardQuantity = 0;
    int specialPremiumRewardItemId = 0;
    int specialPremiumRewardDiyItemId = 0;
    int deluxeRewardScheduleId = 0;
};

/// The authored form of a SeasonPassRewardScheduleItemMessage.
class SeasonPassRewardScheduleItemAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(SeasonPassRewardScheduleItemAutoRegisterJson, "seasonPassRewardScheduleItems");

    // These members must keep the names used in SeasonPassRewardScheduleItemMessage, because
    // GetProtobuf copies by name.
    int id = 0;
    int points = 0;
    int rewardItemId = 0;
    int rewardQuantity = 0;
    int rewardDiyItemId = 0;
};

} // namespace velmora
