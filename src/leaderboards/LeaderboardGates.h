#pragma once

namespace velmora {

/// When the leaderboards are open to the player.
namespace LeaderboardGates {

/// Never while the server has closed social features.
bool IsLeaderboard();

} // namespace LeaderboardGates

} // namespace velmora
