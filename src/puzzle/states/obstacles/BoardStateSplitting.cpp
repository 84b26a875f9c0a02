#include "puzzle/states/obstacles/BoardStateSplitting.h"

namespace velmora {

void BoardStateSplitting::EnterState() {
    TransitionToState(BoardStateName::QuestionBox);
}

REGISTER_BOARD_STATE(Splitting);

} // namespace velmora
