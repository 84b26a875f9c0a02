/*
 * Gives every special tile the call to rotate its blaster, then goes to Idle without waiting. The
 * flag in the level state is touched only where blasters rotate, and it limits the turning to one
 * pass until it is reset.
 */
#include "puzzle/states/settle/BoardStateRotatingBlaster.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

void BoardStateRotatingBlaster::EnterState() {
    if (PuzzleConfig::RotatingBlasters() && !std::exchange(State().hasRefreshedRotatingBlasters, true)) {
        RotateBlasters();
    }
    TransitionToState(BoardStateName::Idle);
}

void BoardStateRotatingBlaster::RotateBlasters() {
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        if (const auto special = tile->PropertyForType<TilePropertySpecial>()) {
            special->RotateBlaster();
        }
    }
}

REGISTER_BOARD_STATE(RotatingBlaster);

} // namespace velmora
