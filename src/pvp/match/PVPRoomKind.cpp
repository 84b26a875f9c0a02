/*
 * Registers match rooms as a kind of player room, with the shared PVPManager answering for them:
 * entering a room stores its id in the manager's state, and the current room is read back from
 * there.
 */
#include "config/player/PlayerRoomKinds.h"
#include "core/collections/Contributions.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/PVPGates.h"
#include "pvp/match/PVPManager.h"

// The matches' rooms in the player's record.

namespace velmora {

namespace {

int Variant(int64_t roomId) {
    return PVPManager::Instance().GetExpansionVariant(roomId);
}

void Price(const Ptr<ExpansionMessage>& room) {
    if (PVPGates::IsPVP()) {
        PVPManager::Instance().PatchExpansionItemCost(room);
    }
}

bool Entered(int64_t roomId) {
    PVPManager::Instance().State()->expansionId = roomId;
    return true;
}

// Gives 0 outside a match room, even if the state still holds an id.
int64_t Current() {
    const PVPManager& matches = PVPManager::Instance();
    return matches.CurrentlyInPVPExpansion() ? matches.State()->expansionId : 0;
}

CONTRIBUTE(
    PlayerRoomKinds, 100, "pvp",
    {.owns = &ExpansionMessage::IsPVP, .variant = &Variant, .price = &Price, .entered = &Entered, .current = &Current});

} // namespace

} // namespace velmora
