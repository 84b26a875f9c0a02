#include "app/backend/SocketMessageKinds.h"
#include "core/collections/Contributions.h"
#include "pvp/PVPGates.h"

namespace velmora {

// The decorating match's updates.
CONTRIBUTE(SocketMessageKinds, 200, "pvp", {.wanted = [] { return PVPGates::IsPVP(); }});

} // namespace velmora
