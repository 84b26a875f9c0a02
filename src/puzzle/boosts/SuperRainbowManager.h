#pragma once

#include "engine/core/Delegate.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// The super rainbow: once the feature is open, each level gained adds a step to a meter of ten, and a full meter
/// makes every rainbow of the levels that follow a super one, until a level is lost. The meter is saved as the player
/// level from which the super rainbow is active.
// TODO(home): the home HUD's icon with its charge animation and the first-time overlay, once the HUD has icons.
class SuperRainbowManager {
public:
    static constexpr int MIN_LEVEL = 100;
    static constexpr int WINS_TO_UNLOCK = 10;
    static constexpr const char* CurrencyImagePath = "boosts/boost_rainbow_super";

    static bool IsFeatureEnabled();
    static void InitializeIfNeeded();
    static void SetNextActivation(int activationLevel);
    static bool IsSuperRainbowActive();
    /// Above 10 once charged; callers clamp it.
    static int GetNumberOfWinsTowardsActivation();
    /// For every level result but those of team contests.
    static void HandlePuzzleResult(bool isWin);
    /// The first time the feature is seen, completes its tutorial; answers whether it did.
    static bool CompleteFTUEIfNeeded();
    /// The charge dialog, after the info dialog the first time. The handler is told whether the player chose to play.
    static void PresentIfNecessary(Action<bool> completionHandler);

    static bool WasLostThisPastLevel() { return wasLostThisPastLevel; }
    static bool LastLevelWasWin() { return lastLevelWasWin; }
    static bool ReachedFullChargeFromThisWin() { return reachedFullChargeFromThisWin; }
    /// A result waits to be shown on the home icon.
    static inline bool NeedsToShowHUDEvent = true;

private:
    static inline bool wasLostThisPastLevel = false;
    static inline bool lastLevelWasWin = false;
    static inline bool reachedFullChargeFromThisWin = false;
};

} // namespace velmora
