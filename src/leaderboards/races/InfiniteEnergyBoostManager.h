#pragma once

#include "engine/core/Ref.h"

namespace velmora {

class Transform;
class UserLeaderboardEventMessage;

/// Runs the race that is played with unlimited lives.
// TODO(races): everything but the minimum level.
class InfiniteEnergyBoostManager {
public:
    static InfiniteEnergyBoostManager& Instance();

    static int MinLevel();
    void HandleGameWon(int /*score*/) {}
    Ptr<UserLeaderboardEventMessage> FindActiveUserEvent() const;
    void AwardScoreAndSpawnPuzzleCounter(const Ref<Transform>& /*place*/, int /*score*/) {}
};

} // namespace velmora
