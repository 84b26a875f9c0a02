#include "app/backend/SocketMessageKinds.h"
#include "core/collections/Contributions.h"
#include "pvp/PVPGates.h"
#include "pvp/match/PVPAPI.h"

namespace velmora {

namespace {

void Received(SocketMessage& frame) {
    PVPAPI::OnMessageReceived(frame);
}

} // namespace

// The decorating match's updates: the backend pushes one once it has paired the player, as the search never polls.
CONTRIBUTE(SocketMessageKinds, 200, "pvp", {.wanted = [] { return PVPGates::IsPVP(); }, .received = &Received});

} // namespace velmora
