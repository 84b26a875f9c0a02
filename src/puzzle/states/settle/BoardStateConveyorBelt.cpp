/*
 * Starts all the belts together, waits until none is moving, then refreshes the moss borders and
 * goes to Removing. When there is nothing to do it hands over to RotatingBlaster.
 */
#include "puzzle/states/settle/BoardStateConveyorBelt.h"

#include "puzzle/board/ConveyorBelt.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/tiles/spreading/TilePropertySpreadable.h"
#include "puzzle/tiles/spreading/TilePropertySpreadablePlus.h"

namespace velmora {

void BoardStateConveyorBelt::EnterState() {
    // The order matters: an ignored pass leaves the flag alone, while a pass on a board without
    // belts still sets it.
    if (State().ignorePostSettleActions || std::exchange(State().hasRefreshedConveyorBelts, true) ||
        Board().ConveyorBelts.empty()) {
        TransitionToState(BoardStateName::RotatingBlaster);
        return;
    }
    for (const Ptr<ConveyorBelt>& belt : Board().ConveyorBelts) {
        belt->StartMoving(Board());
    }
    UpdateState();
}

void BoardStateConveyorBelt::UpdateState() {
    if (std::ranges::any_of(Board().ConveyorBelts,
                            [this](const Ptr<ConveyorBelt>& belt) { return belt->IsMoving(Board()); })) {
        return;
    }
    // Borders depend on where the moss lies, so they are redone only after the last belt has
    // stopped.
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        if (const auto spreadable = tile->PropertyForType<TilePropertySpreadable>()) {
            spreadable->UpdateBorders(tile, false);
        } else if (const auto layered = tile->PropertyForType<TilePropertySpreadablePlus>()) {
            layered->UpdateBorders(tile, false);
        }
    }
    TransitionToState(BoardStateName::Removing);
}

REGISTER_BOARD_STATE(ConveyorBelt);

} // namespace velmora
