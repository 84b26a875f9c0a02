#pragma once

#include "messages/content/RoomContextAutoRegister.h"

namespace velmora {

/// The authored form of a SeasonPassEventInfoMessage.
class SeasonPassEventInfoAutoRegisterJson : public RoomContextAutoRegisterJson {
    RECORD(SeasonPassEventInfoAutoRegisterJson);

    static constexpr std::string_view kCategoryName = "seasonPassEventInfo";

    std::string_view CategoryName() const override { return kCategoryName; }
    Ptr<RoomContextAutoRegisterMessage> GetProtobuf() const override;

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
    RECORD(SeasonPassRewardScheduleItemAutoRegisterJson);

    static constexpr std::string_view kCategoryName = "seasonPassRewardScheduleItems";

    std::string_view CategoryName() const override { return kCategoryName; }
    Ptr<RoomContextAutoRegisterMessage> GetProtobuf() const override;

    int id = 0;
    int points = 0;
    int rewardItemId = 0;
    int rewardQuantity = 0;
    int rewardDiyItemId = 0;
};

} // namespace velmora
