#include "app/App.h"
#include "app/backend/SocketMessageKinds.h"
#include "config/game/AppConfig.h"
#include "core/collections/Contributions.h"

namespace velmora {

// The decorating match's updates.
CONTRIBUTE(SocketMessageKinds, 200, "pvp", {.wanted = [] { return App::Config().IsPVP(); }});

} // namespace velmora
