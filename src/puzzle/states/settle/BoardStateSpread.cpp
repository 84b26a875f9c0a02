#include "puzzle/states/settle/BoardStateSpread.h"

namespace velmora {

void BoardStateSpread::EnterState() {
    TransitionToState(BoardStateName::ColorChanger);
}

REGISTER_BOARD_STATE(Spread);

} // namespace velmora
