#pragma once

#include "messages/content/RoomContextAutoRegister.h"

namespace velmora {

/// The authored form of a SweepstakesMeterRewardMessage.
class SweepstakesMeterRewardsJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(SweepstakesMeterRewardsJson, "sweepstakesMeterRewards");

    int level = 0;
    int tickets = 0;
    int coins = 0;
};

/// The authored form of a SweepstakesLeaderboardRewardMessage.
class SweepstakesLeaderboardRewardsJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(SweepstakesLeaderboardRewardsJson, "sweepstakesLeaderboardRewards");

    int level = 0;
    int coins = 0;
    int gems = 0;
};

} // namespace velmora
