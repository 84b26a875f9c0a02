#include "puzzle/states/settle/BoardStateSpider.h"

namespace velmora {

void BoardStateSpider::EnterState() {
    TransitionToState(BoardStateName::Repairing);
}

REGISTER_BOARD_STATE(Spider);

} // namespace velmora
