#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class UserLeaderboardEventMessage;

/// Runs the race that is played with unlimited lives.
// TODO(races): everything but the minimum level.
class InfiniteEnergyBoostManager {
public:
    static InfiniteEnergyBoostManager& Instance();

    static int MinLevel();
    Ptr<UserLeaderboardEventMessage> FindActiveUserEvent() const;
};

} // namespace velmora
