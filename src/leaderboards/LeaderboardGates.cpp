#include "leaderboards/LeaderboardGates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"
#include "leaderboards/LeaderboardManager.h"

namespace velmora::LeaderboardGates {

bool IsLeaderboard() {
    return App::Config().IsSocialEnabled() && Gates::HasReached(LeaderboardManager::MinLevel());
}

} // namespace velmora::LeaderboardGates
