#pragma once

#include "engine/core/Ref.h"

namespace velmora {

class GameObject;

class Transform;
class UserLeaderboardEventMessage;

/// Runs the race that is played with unlimited lives.
// TODO(races): everything but the minimum level.
class InfiniteEnergyBoostManager {
public:
    static InfiniteEnergyBoostManager& Instance();

    static int MinLevel();
    // TODO(races): the race's experiments.
    void StartTrackingExperiments() {}
    /// Each shows the race's panel in the level-start dialog's toaster area when it is due, and says whether it did.
    bool ShowClaimToasterIfNeeded(const Ref<GameObject>& /*container*/) const { return false; }
    bool ShowJoinToasterIfNeeded(const Ref<GameObject>& /*container*/) const { return false; }
    bool ShowInProgressToasterIfNeeded(const Ref<GameObject>& /*container*/) const { return false; }
    void HandleGameWon(int /*score*/) {}
    Ptr<UserLeaderboardEventMessage> FindActiveUserEvent() const;
    void AwardScoreAndSpawnPuzzleCounter(const Ref<Transform>& /*place*/, int /*score*/) {}
};

} // namespace velmora
