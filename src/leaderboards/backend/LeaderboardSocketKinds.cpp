#include "app/App.h"
#include "app/backend/SocketMessageKinds.h"
#include "config/game/AppConfig.h"
#include "core/collections/Contributions.h"

namespace velmora {

// The boards' changed rows, which each attached `LeaderboardListener` reads.
CONTRIBUTE(SocketMessageKinds, 300, "leaderboards", {.wanted = [] { return App::Config().IsLeaderboard(); }});

} // namespace velmora
