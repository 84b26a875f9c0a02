/*
 * Toggles the board's toggling breakables on entry unless a flag on the level state shows it was
 * already done, then moves on to the conveyor belt in either case.
 */
#include "puzzle/states/settle/BoardStateToggling.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/tiles/blocks/TilePropertyTogglingBreakable.h"

namespace velmora {

void BoardStateToggling::EnterState() {
    // Reading and setting the flag in one step keeps a repeated entry from toggling the tiles
    // twice.
    if (!std::exchange(State().hasRefreshedTogglingBreakables, true)) {
        ToggleBreakables();
    }
    TransitionToState(BoardStateName::ConveyorBelt);
}

void BoardStateToggling::ToggleBreakables() {
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        if (const auto breakable = tile->PropertyForType<TilePropertyTogglingBreakable>()) {
            breakable->ToggleTile();
        }
    }
}

REGISTER_BOARD_STATE(Toggling);

} // namespace velmora
