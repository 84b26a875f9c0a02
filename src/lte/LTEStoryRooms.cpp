/*
 * Describes the limited-time event behind a cell, or the player's own event, to the story rooms.
 * Told does the conversion for both, and a missing event yields a default Room, whose fields are
 * left unset.
 */
#include "core/collections/Contributions.h"
#include "decor/stories/StoryRooms.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"

namespace velmora {

namespace {

StoryRooms::Room Told(const Ptr<LTE>& lte) {
    if (!lte) {
        return {};
    }
    return {.limited = true,
            .purchased = lte->IsPurchased(),
            .workshop = lte->IsDIY(),
            .dropsCurrency = lte->IsDropCurrency()};
}

StoryRooms::Room OfCell(const CellMessage& cell) {
    return Told(GetLTE(cell));
}

StoryRooms::Room Players() {
    return Told(PlayerLTE());
}

} // namespace

CONTRIBUTE(StoryRooms, 100, "lte", {.ofCell = &OfCell, .players = &Players});

} // namespace velmora
