/*
 * Clears a board of portals that cannot work. RemoveBrokenPortals tests the target of each inlet
 * in turn: it must exist, carry an outlet, and not start a chain that returns to the inlet. Each
 * test reads the board as earlier removals left it, so cutting one link of a loop lets its other
 * portals stay.
 */
#include "puzzle/slots/Portals.h"

#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"

namespace velmora {

namespace {

Ref<Slot> OutletCell(const PuzzleBoard& board, const Slot& slot) {
    const auto inlet = slot.Property<SlotPropertyPortalInlet>(SlotPropertyType::PortalInlet);
    return inlet ? board.SlotAt(inlet->message->x, inlet->message->y) : nullptr;
}

/// Whether following the inlets from the slot comes back to it.
bool LeadsBackTo(const PuzzleBoard& board, const Ref<Slot>& start) {
    // The visited set ends the walk when it enters a loop that does not contain the start. With C
    // to A, A to B and B to A, a walk from C meets A twice and answers false, while a walk from A
    // answers true.
    SlotSet visited{start};
    for (Ref<Slot> cell = OutletCell(board, *start); cell; cell = OutletCell(board, *cell)) {
        if (cell == start) {
            return true;
        }
        if (!visited.insert(cell).second) {
            return false;
        }
    }
    return false;
}

void RemoveInlet(PuzzleBoard& board, const Ref<Slot>& slot, std::string_view why) {
    const int puzzleId = board.Puzzle() ? board.Puzzle()->id : 0;
    Log::Warning("Puzzle {0}: the portal at {1},{2} {3}, so it is left out", puzzleId, slot->X, slot->Y, why);
    // The outlet has to go first, since OutletCell finds it through the inlet's message.
    if (const Ref<Slot> outlet = OutletCell(board, *slot); outlet && outlet->HasProperty(SlotPropertyType::PortalOutlet)) {
        outlet->RemoveProperty(SlotPropertyType::PortalOutlet, nullptr);
    }
    slot->RemoveProperty(SlotPropertyType::PortalInlet, nullptr);
}

} // namespace

void SlotPropertyPortalInlet::RemoveBrokenPortals(PuzzleBoard& board) {
    for (const Ref<Slot>& slot : board.AllSlots()) {
        if (!slot->HasProperty(SlotPropertyType::PortalInlet)) {
            continue;
        }
        const Ref<Slot> outlet = OutletCell(board, *slot);
        if (!outlet) {
            RemoveInlet(board, slot, "leads off the board");
        } else if (!outlet->HasProperty(SlotPropertyType::PortalOutlet)) {
            RemoveInlet(board, slot, "leads to a cell without an outlet");
        } else if (LeadsBackTo(board, slot)) {
            RemoveInlet(board, slot, "leads round a loop of portals back to itself");
        }
    }
}

DESCRIBE(SlotPropertyPortalInlet) {}
DESCRIBE(SlotPropertyPortalOutlet) {}

} // namespace velmora
