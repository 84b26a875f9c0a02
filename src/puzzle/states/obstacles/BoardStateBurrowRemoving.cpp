#include "puzzle/states/obstacles/BoardStateBurrowRemoving.h"

namespace velmora {

void BoardStateBurrowRemoving::EnterState() {
    RemoveMatchesOr(BoardStateName::Splitting);
}

REGISTER_BOARD_STATE(BurrowRemoving);

} // namespace velmora
