#pragma once

#include "engine/core/Delegate.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// The super rainbow: once the feature is open, each level gained adds a step to a meter of ten, and a full meter
/// makes every rainbow of the levels that follow a super one, until a level is lost. The meter is saved as the player
/// level from which the super rainbow is active.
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

    /// Of the last result reported since the game started: a loss that used the super rainbow up, a win, and a win
    /// that completed the charge.
    static bool WasLostThisPastLevel();
    static bool LastLevelWasWin();
    static bool ReachedFullChargeFromThisWin();
};

} // namespace velmora
