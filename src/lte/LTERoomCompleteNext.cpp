/*
 * Contributes the "lte" entry to RoomCompleteNext, whose three callbacks read the current event
 * room's id afresh on each call and keep no state of their own.
 */
#include "app/App.h"
#include "core/collections/Contributions.h"
#include "hud/RoomCompleteNext.h"
#include "lte/LTE.h"
#include "lte/LTEGates.h"
#include "lte/PlayerLTE.h"
#include "messages/content/ExpansionMessage.h"

// Where the limited-time event's finished room takes the player: its challenges, or the workshop's furniture.

namespace velmora {

namespace {

// Any nonzero id counts here, so a negative one holds the room although Stays and Opens both turn
// it down.
bool HoldsRoom() {
    return LTEExpansionID() != 0;
}

bool Stays() {
    const Ptr<LTE> lte = PlayerLTE();
    return LTEExpansionID() >= 1 && lte && !lte->IsCompleted();
}

std::optional<RoomCompleteNext::Place> Opens() {
    const int64_t room = LTEExpansionID();
    if (room <= 0) {
        return std::nullopt;
    }
    if (LTEGates::IsLTERoom() && ExpansionMessage::IsLTERoom(room)) {
        return RoomCompleteNext::Place{.expansionId = room, .state = EpisodeViewState::Challenges};
    }
    // The furniture branch passes expansionId 0, so the place is named by its DIY state alone.
    if (LTEGates::IsDIY() && ExpansionMessage::IsDIY(room)) {
        return RoomCompleteNext::Place{.expansionId = 0, .state = EpisodeViewState::DIY};
    }
    return std::nullopt;
}

CONTRIBUTE(RoomCompleteNext, 100, "lte", {.holdsRoom = &HoldsRoom, .stays = &Stays, .opens = &Opens});

} // namespace

} // namespace velmora
