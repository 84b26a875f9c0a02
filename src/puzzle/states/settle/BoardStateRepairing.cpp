#include "puzzle/states/settle/BoardStateRepairing.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/tiles/TilePropertyRepairingBreakable.h"

namespace velmora {

void BoardStateRepairing::EnterState() {
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        if (const auto breakable = tile->PropertyForType<TilePropertyRepairingBreakable>()) {
            breakable->RepairTile();
        }
    }
    TransitionToState(BoardStateName::Toggling);
}

REGISTER_BOARD_STATE(Repairing);

} // namespace velmora
