/*
 * Opens the leaderboards once social features are enabled and the player has reached
 * LeaderboardManager's minimum level, and contributes that same test as a gate for social
 * features.
 */
#include "leaderboards/LeaderboardGates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"
#include "core/collections/Contributions.h"
#include "leaderboards/LeaderboardManager.h"
#include "profile/ProfileGates.h"

namespace velmora::LeaderboardGates {

bool IsLeaderboard() {
    return App::Config().IsSocialEnabled() && Gates::HasReached(LeaderboardManager::MinLevel());
}

} // namespace velmora::LeaderboardGates

namespace velmora {

CONTRIBUTE(SocialFeatureGates, 100, "leaderboards", {.open = &LeaderboardGates::IsLeaderboard});

} // namespace velmora
