#include "core/collections/Contributions.h"
#include "hud/RoomCompleteNext.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRules.h"

// Where a finished tournament room leaves the player: in it, while its day runs, for its options still count until the
// judges look.

namespace velmora {

namespace {

bool HoldsRoom() {
    return GDTManager::Instance().CurrentlyInGDTExpansion();
}

bool Stays() {
    GDTManager& manager = GDTManager::Instance();
    const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(manager.UserEvent());
    return manager.CurrentlyInGDTExpansion() && room && room->expansionId == manager.State()->expansionId &&
           !IsExpired(room);
}

CONTRIBUTE(RoomCompleteNext, 400, "tournament", {.holdsRoom = &HoldsRoom, .stays = &Stays});

} // namespace

} // namespace velmora
