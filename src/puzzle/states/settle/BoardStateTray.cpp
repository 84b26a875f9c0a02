#include "puzzle/states/settle/BoardStateTray.h"

namespace velmora {

void BoardStateTray::EnterState() {
    TransitionToState(BoardStateName::Spider);
}

REGISTER_BOARD_STATE(Tray);

} // namespace velmora
