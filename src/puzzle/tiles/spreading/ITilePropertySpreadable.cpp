#include "puzzle/tiles/spreading/ITilePropertySpreadable.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/GameController.h"

namespace velmora {

void UpdateSpreadableBorders(ITilePropertySpreadable& self, const Ptr<Tile>& tile, bool updateNeighbors) {
    const Ref<Slot> slot = tile ? tile->GetSlot() : nullptr;
    if (!slot) {
        return;
    }
    const PuzzleBoard& board = GameController::Instance().Board();
    const auto spreadingAt = [&](int x) -> ITilePropertySpreadable* {
        const Ref<Slot> neighbour = board.SlotAt(x, slot->Y);
        const Ptr<Tile> other = neighbour ? neighbour->GetTile() : nullptr;
        return other ? dynamic_cast<ITilePropertySpreadable*>(other->Property().Get()) : nullptr;
    };
    ITilePropertySpreadable* left = spreadingAt(slot->X - 1);
    self.SetLeftFillActive(left != nullptr);
    if (left && updateNeighbors) {
        left->SetRightFillActive(true);
    }
    ITilePropertySpreadable* right = spreadingAt(slot->X + 1);
    self.SetRightFillActive(right != nullptr);
    if (right && updateNeighbors) {
        right->SetLeftFillActive(true);
    }
}

} // namespace velmora
