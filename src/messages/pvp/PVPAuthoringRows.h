#pragma once

#include "messages/content/RoomContextAutoRegister.h"

namespace velmora {

/// The authored form of a PVPEventInfoMessage.
class PVPEventInfoAutoRegisterJson : public RoomContextAutoRegisterJson {
    RECORD(PVPEventInfoAutoRegisterJson);

    static constexpr std::string_view kCategoryName = "pvpEventInfo";

    std::string_view CategoryName() const override { return kCategoryName; }
    Ptr<RoomContextAutoRegisterMessage> GetProtobuf() const override;

    int id = 0;
    int pvpEventId = 0;
    int startCurrencyIndex = 0;
    int expansionScheduleId = 0;
    int rewardScheduleId = 0;
    std::vector<int> opponentCurrencyDistribution;
};

/// The authored form of a PVPExpansionScheduleMessage.
class PVPExpansionScheduleAutoRegisterJson : public RoomContextAutoRegisterJson {
    RECORD(PVPExpansionScheduleAutoRegisterJson);

    static constexpr std::string_view kCategoryName = "pvpExpansionSchedule";

    std::string_view CategoryName() const override { return kCategoryName; }
    Ptr<RoomContextAutoRegisterMessage> GetProtobuf() const override;

    int id = 0;
    int64_t expansionId = 0;
    int itemCostScheduleId = 0;
    int variant = 0;
};

/// The authored form of a PVPItemCostScheduleMessage.
class PVPItemCostScheduleAutoRegisterJson : public RoomContextAutoRegisterJson {
    RECORD(PVPItemCostScheduleAutoRegisterJson);

    static constexpr std::string_view kCategoryName = "pvpItemCostSchedule";

    std::string_view CategoryName() const override { return kCategoryName; }
    Ptr<RoomContextAutoRegisterMessage> GetProtobuf() const override;

    int id = 0;
    int cost = 0;
};

/// The authored form of a PVPRewardScheduleMessage.
class PVPRewardScheduleAutoRegisterJson : public RoomContextAutoRegisterJson {
    RECORD(PVPRewardScheduleAutoRegisterJson);

    static constexpr std::string_view kCategoryName = "pvpRewardSchedule";

    std::string_view CategoryName() const override { return kCategoryName; }
    Ptr<RoomContextAutoRegisterMessage> GetProtobuf() const override;

    int id = 0;
    int points = 0;
    int rewardItemId = 0;
    int rewardQuantity = 0;
    std::string color;
    std::string color2;
};

} // namespace velmora
