#include "puzzle/states/settle/BoardStateToggling.h"

namespace velmora {

void BoardStateToggling::EnterState() {
    TransitionToState(BoardStateName::ConveyorBelt);
}

REGISTER_BOARD_STATE(Toggling);

} // namespace velmora
