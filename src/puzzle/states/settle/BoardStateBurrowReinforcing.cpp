#include "puzzle/states/settle/BoardStateBurrowReinforcing.h"

namespace velmora {

void BoardStateBurrowReinforcing::EnterState() {
    TransitionToState(BoardStateName::AutoActivateChargeables);
}

REGISTER_BOARD_STATE(BurrowReinforcing);

} // namespace velmora
