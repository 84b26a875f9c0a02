#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class GameObject;

/// Runs the race for the most wins.
// TODO(races): everything but the minimum level.
class TotalWinsManager {
public:
    static TotalWinsManager& Instance();

    static int MinLevel();
    // TODO(races): the race's experiments.
    void StartTrackingExperiments() {}
    /// Each shows the race's panel in the level-start dialog's toaster area when it is due, and says whether it did.
    bool ShowClaimToasterIfNeeded(const Ref<GameObject>& /*container*/) const { return false; }
    bool ShowJoinToasterIfNeeded(const Ref<GameObject>& /*container*/) const { return false; }
    bool ShowInProgressToasterIfNeeded(const Ref<GameObject>& /*container*/) const { return false; }
    void HandleGameWon() {}
};

} // namespace velmora
