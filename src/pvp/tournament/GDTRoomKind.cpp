/*
 * Routes the player record's handling of tournament rooms to GDTManager: entering a room writes
 * its id into the manager's state, and the current room is read back from there.
 */
#include "config/player/PlayerRoomKinds.h"
#include "core/collections/Contributions.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/PVPGates.h"
#include "pvp/tournament/GDTManager.h"

// The tournament's rooms in the player's record.

namespace velmora {

namespace {

int Variant(int64_t roomId) {
    return GDTManager::Instance().GetExpansionVariant(roomId);
}

void Price(const Ptr<ExpansionMessage>& room) {
    if (PVPGates::IsGDT()) {
        GDTManager::Instance().PatchExpansionItemCost(room);
    }
}

bool Entered(int64_t roomId) {
    GDTManager::Instance().State()->expansionId = roomId;
    return true;
}

// The stored id counts only while CurrentlyInGDTExpansion holds; otherwise the answer is 0,
// whatever State still carries.
int64_t Current() {
    const GDTManager& tournament = GDTManager::Instance();
    return tournament.CurrentlyInGDTExpansion() ? tournament.State()->expansionId : 0;
}

CONTRIBUTE(
    PlayerRoomKinds, 200, "tournament",
    {.owns = &ExpansionMessage::IsGDT, .variant = &Variant, .price = &Price, .entered = &Entered, .current = &Current});

} // namespace

} // namespace velmora
