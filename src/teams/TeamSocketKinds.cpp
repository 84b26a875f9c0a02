#include "app/App.h"
#include "app/backend/SocketMessageKinds.h"
#include "config/game/AppConfig.h"
#include "core/collections/Contributions.h"

namespace velmora {

// The team's updates: its members, its chest and its contests.
CONTRIBUTE(SocketMessageKinds, 100, "teams", {.wanted = [] { return App::Config().IsTeam(); }});

} // namespace velmora
