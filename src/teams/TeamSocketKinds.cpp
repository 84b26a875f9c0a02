#include "app/backend/SocketMessageKinds.h"
#include "core/collections/Contributions.h"
#include "teams/TeamGates.h"

namespace velmora {

// The team's updates: its members, its chest and its contests.
CONTRIBUTE(SocketMessageKinds, 100, "teams", {.wanted = [] { return TeamGates::IsTeam(); }});

} // namespace velmora
