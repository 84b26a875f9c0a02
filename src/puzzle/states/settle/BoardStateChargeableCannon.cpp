#include "puzzle/states/settle/BoardStateChargeableCannon.h"

namespace velmora {

void BoardStateChargeableCannon::EnterState() {
    TransitionToState(BoardStateName::Spread);
}

REGISTER_BOARD_STATE(ChargeableCannon);

} // namespace velmora
