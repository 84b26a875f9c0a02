/*
 * Keeps the side fills of spreading tiles in agreement with their left and right neighbours,
 * switching them on when a tile joins and off when it goes.
 */
#include "puzzle/tiles/spreading/ITilePropertySpreadable.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/RunningLevel.h"

namespace velmora {

namespace {

/// Moss and thick moss join each other, so a neighbour of either kind counts.
ITilePropertySpreadable* SpreadingAt(const Ref<Slot>& slot, int dx) {
    // Only the column shifts, so slot X 4 with dx -1 looks at X 3 in the same row; a null slot
    // finds nothing.
    const Ref<Slot> neighbour = slot ? LevelBoard().SlotAt(slot->X + dx, slot->Y) : nullptr;
    const Ptr<Tile> other = neighbour ? neighbour->GetTile() : nullptr;
    return other ? dynamic_cast<ITilePropertySpreadable*>(other->Property().Get()) : nullptr;
}

} // namespace

void UpdateSpreadableBorders(ITilePropertySpreadable& self, const Ptr<Tile>& tile, bool updateNeighbors) {
    const Ref<Slot> slot = tile ? tile->GetSlot() : nullptr;
    if (!slot) {
        return;
    }
    ITilePropertySpreadable* left = SpreadingAt(slot, -1);
    self.SetLeftFillActive(left != nullptr);
    // The neighbour's facing side is the opposite one, and without updateNeighbors only self
    // changes.
    if (left && updateNeighbors) {
        left->SetRightFillActive(true);
    }
    ITilePropertySpreadable* right = SpreadingAt(slot, 1);
    self.SetRightFillActive(right != nullptr);
    if (right && updateNeighbors) {
        right->SetLeftFillActive(true);
    }
}

// Takes the slot, not the tile; with a null slot only the two fills of self are cleared.
void ClearSpreadableBorders(ITilePropertySpreadable& self, const Ref<Slot>& slot) {
    if (ITilePropertySpreadable* left = SpreadingAt(slot, -1)) {
        left->SetRightFillActive(false);
    }
    self.SetLeftFillActive(false);
    if (ITilePropertySpreadable* right = SpreadingAt(slot, 1)) {
        right->SetLeftFillActive(false);
    }
    self.SetRightFillActive(false);
}

} // namespace velmora
