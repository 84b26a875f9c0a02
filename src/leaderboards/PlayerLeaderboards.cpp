/*
 * Passes the query for the player's active events on to the leaderboard hub.
 */
#include "leaderboards/PlayerLeaderboards.h"

#include "leaderboards/LeaderboardManager.h"

namespace velmora::PlayerLeaderboards {

std::vector<Ptr<LeaderboardEventMessage>> ActiveEvents() {
    return LeaderboardManager::Instance().ActiveEvents();
}

} // namespace velmora::PlayerLeaderboards
