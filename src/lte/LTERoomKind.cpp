#include "app/App.h"
#include "config/player/PlayerRoomKinds.h"
#include "core/collections/Contributions.h"
#include "core/extensions/ListExtensions.h"
#include "lte/LTE.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "messages/content/ExpansionMessage.h"

// The limited-time rooms in the player's record: their cells cost the event's tickets along the event's schedule, and
// the event's room, once entered, is the player's until the event ends.

namespace velmora {

namespace {

/// Each of the event's three parts takes its own column of the schedule.
void Price(const Ptr<ExpansionMessage>& room) {
    if (!LTEGates::IsLTE()) {
        return;
    }
    const Ptr<LTE> lte = LTEManager::Instance().LTEForExpansion(room->id);
    if (!lte) {
        return;
    }
    const std::array parts{lte->expansionId, lte->part2ExpansionId, lte->part3ExpansionId};
    if (const int index = IndexOf(parts, room->id); index >= 0) {
        lte->PatchExpansionItemCost(room, index + 1);
    }
}

/// A room is entered only for the event that the player is in.
bool Entered(int64_t /*roomId*/) {
    const Ptr<LTE> lte = PlayerLTE();
    if (!lte) {
        return false;
    }
    LTEManager::Instance().AddUserLTE(lte, true);
    return true;
}

int64_t Current() {
    const int64_t room = LTEExpansionID();
    return room >= 1 ? room : 0;
}

/// While the events run, the calls to action follow the event's room wherever else the player is.
int64_t LeadsPhase() {
    const int64_t room = LTEExpansionID();
    return LTEGates::IsLTE() && room > 0 ? room : 0;
}

CONTRIBUTE(PlayerRoomKinds, 400, "lte",
           {.owns = &ExpansionMessage::IsLTE,
            .price = &Price,
            .entered = &Entered,
            .current = &Current,
            .leadsPhase = &LeadsPhase});

} // namespace

} // namespace velmora
