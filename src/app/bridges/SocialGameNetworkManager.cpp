/*
 * Passes sign-in, achievement progress and leaderboard scores on to DeviceUtils. Signing in needs
 * only a supported network, while the dashboard and the reports are silently dropped unless the
 * player is authenticated. No state is kept here, so the check is made afresh on each call.
 */
#include "app/bridges/SocialGameNetworkManager.h"

#include "messages/puzzle/AppBoardLevelState.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

bool SocialGameNetworkManager::IsSupported() {
    return DeviceUtils::Instance().SupportsSocialGameNetwork();
}

bool SocialGameNetworkManager::IsAuthenticated() {
    return IsSupported() && DeviceUtils::Instance().SocialGameNetworkAuthenticated();
}

void SocialGameNetworkManager::Authenticate(bool showLogin, Action<bool> completeCallback,
                                            Action<> loginShownCallback) {
    if (IsSupported()) {
        DeviceUtils::Instance().AuthenticateSocialGameNetwork(showLogin, completeCallback, loginShownCallback);
    }
}

void SocialGameNetworkManager::ShowDashboard() {
    if (IsAuthenticated()) {
        DeviceUtils::Instance().ShowSocialGameNetworkDashboard();
    }
}

void SocialGameNetworkManager::InitializeAchievementQuests() {}

void SocialGameNetworkManager::SetProgressOnAchievement(int progress, int target, const std::string& achievementId) {
    // A target of zero or less is refused, which keeps the division below valid. The 100.0 makes
    // it a floating-point percentage: 3 of 8 is sent as 37.5.
    if (IsAuthenticated() && target > 0) {
        DeviceUtils::Instance().SetProgressOnSocialGameNetworkAchievement(100.0 * progress / target, achievementId);
    }
}

void SocialGameNetworkManager::HandleLevelFinished(LevelOutcome levelOutcome, const AppBoardLevelState* boardState) {
    // Outcomes other than a win or a loss do not count as a played level.
    if (!IsAuthenticated() || (levelOutcome != LevelOutcome::Win && levelOutcome != LevelOutcome::Loss)) {
        return;
    }
    DeviceUtils& device = DeviceUtils::Instance();
    device.IncrementSocialGameNetworkRecurringLeaderboards(1, {"leaderboard.recurring.daily.playLevel"});
    // Without a board, or with none used, no score is submitted, not even a zero.
    if (boardState && boardState->typeDestroyersUsed > 0) {
        device.SubmitSocialGameNetworkLeaderboardScore(boardState->typeDestroyersUsed,
                                                       {"leaderboard.recurring.weekly.useTypeDestroyer"});
    }
}

void SocialGameNetworkManager::HandleLevelWon(bool /*hard*/, int attemptNumber, int /*movesRemaining*/) {
    if (!IsAuthenticated()) {
        return;
    }
    std::vector<std::string> boards{"leaderboard.recurring.daily.winLevel"};
    // Attempts count from 0, so a win with attemptNumber 0 raises both boards by one and a win
    // with 1 raises just the first.
    if (attemptNumber == 0) {
        boards.push_back("leaderboard.recurring.daily.winLevelFirstTry");
    }
    DeviceUtils::Instance().IncrementSocialGameNetworkRecurringLeaderboards(1, boards);
}

} // namespace velmora
