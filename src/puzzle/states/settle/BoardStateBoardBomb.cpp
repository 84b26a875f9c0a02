/*
 * Sets off the fully damaged board bombs through their anchor tiles, holds the settle chain while
 * blocking animations run, then leaves through RemoveMatchesOr, which is given ChargeableCannon as
 * the state to fall back on.
 */
#include "puzzle/states/settle/BoardStateBoardBomb.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/tiles/active/TilePropertyBoardBomb.h"

namespace velmora {

void BoardStateBoardBomb::EnterState() {
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (const auto bomb = slot->TileProperty<TilePropertyBoardBomb>(); bomb && bomb->IsAnchor()) {
            bomb->ExplodeIfFullyDamaged(slot);
        }
    }
    UpdateState();
}

void BoardStateBoardBomb::UpdateState() {
    if (!HasBlockingAnimations()) {
        RemoveMatchesOr(BoardStateName::ChargeableCannon);
    }
}

REGISTER_BOARD_STATE(BoardBomb);

} // namespace velmora
