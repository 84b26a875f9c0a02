#pragma once

#include "engine/core/Delegate.h"
#include "messages/puzzle/LevelEnums.h"

#include <string>

namespace velmora {

class AppBoardLevelState;

/// Reports to the platform's game network, where there is one and the player has signed in.
class SocialGameNetworkManager {
public:
    static bool IsSupported();
    static bool IsAuthenticated();
    /// Calls neither callback without a network.
    static void Authenticate(bool showLogin, Action<bool> completeCallback, Action<> loginShownCallback);
    static void ShowDashboard();
    static void InitializeAchievementQuests();
    static void SetProgressOnAchievement(int progress, int target, const std::string& achievementId);
    /// `boardState` may be null.
    static void HandleLevelFinished(LevelOutcome levelOutcome, const AppBoardLevelState* boardState);
    static void HandleLevelWon(bool hard, int attemptNumber, int movesRemaining);
};

} // namespace velmora
