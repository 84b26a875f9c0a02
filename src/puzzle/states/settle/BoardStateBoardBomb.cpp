#include "puzzle/states/settle/BoardStateBoardBomb.h"

namespace velmora {

void BoardStateBoardBomb::EnterState() {
    RemoveMatchesOr(BoardStateName::ChargeableCannon);
}

REGISTER_BOARD_STATE(BoardBomb);

} // namespace velmora
