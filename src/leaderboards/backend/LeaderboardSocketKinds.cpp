#include "app/backend/SocketMessageKinds.h"
#include "core/collections/Contributions.h"
#include "leaderboards/LeaderboardGates.h"

namespace velmora {

// The boards' changed rows, which each attached `LeaderboardListener` reads.
CONTRIBUTE(SocketMessageKinds, 300, "leaderboards", {.wanted = [] { return LeaderboardGates::IsLeaderboard(); }});

} // namespace velmora
