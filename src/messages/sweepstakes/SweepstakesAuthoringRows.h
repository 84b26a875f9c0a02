#pragma once

#include "messages/content/RoomContextAutoRegister.h"

namespace velmora {

/// The authored form of a SweepstakesMeterRewardMessage.
class SweepstakesMeterRewardsJson : public RoomContextAutoRegisterJson {
    RECORD(SweepstakesMeterRewardsJson);

    static constexpr std::string_view kCategoryName = "sweepstakesMeterRewards";

    std::string_view CategoryName() const override { return kCategoryName; }
    Ptr<RoomContextAutoRegisterMessage> GetProtobuf() const override;

    int level = 0;
    int tickets = 0;
    int coins = 0;
};

/// The authored form of a SweepstakesLeaderboardRewardMessage.
class SweepstakesLeaderboardRewardsJson : public RoomContextAutoRegisterJson {
    RECORD(SweepstakesLeaderboardRewardsJson);

    static constexpr std::string_view kCategoryName = "sweepstakesLeaderboardRewards";

    std::string_view CategoryName() const override { return kCategoryName; }
    Ptr<RoomContextAutoRegisterMessage> GetProtobuf() const override;

    int level = 0;
    int coins = 0;
    int gems = 0;
};

} // namespace velmora
