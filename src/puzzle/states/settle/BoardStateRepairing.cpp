/*
 * Asks each repairing breakable on the board to repair itself and moves on to Toggling in the same
 * call, so nothing is waited for here.
 */
#include "puzzle/states/settle/BoardStateRepairing.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/tiles/blocks/TilePropertyRepairingBreakable.h"

namespace velmora {

void BoardStateRepairing::EnterState() {
    RepairBreakables();
    TransitionToState(BoardStateName::Toggling);
}

void BoardStateRepairing::RepairBreakables() {
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        if (const auto breakable = tile->PropertyForType<TilePropertyRepairingBreakable>()) {
            breakable->RepairTile();
        }
    }
}

REGISTER_BOARD_STATE(Repairing);

} // namespace velmora
