#include "puzzle/states/settle/BoardStateCannon.h"

namespace velmora {

void BoardStateCannon::EnterState() {
    TransitionToState(BoardStateName::Tray);
}

REGISTER_BOARD_STATE(Cannon);

} // namespace velmora
