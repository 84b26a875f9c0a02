#include "puzzle/animations/hits/BoardAnimationBlockMatch.h"

#include "puzzle/board/Slot.h"

namespace velmora {

void BoardAnimationBlockMatch::CreateAndRegister(const Ref<Slot>& targetSlot, float delay) {
    const auto animation =
        InstantiateBlock(*targetSlot, "BoardAnimationBlockMatch")->AddComponent<BoardAnimationBlockMatch>();
    animation->_delay = delay;
    animation->ConfigureAndRegister(*targetSlot);
}

Routine BoardAnimationBlockMatch::Run() {
    co_yield WaitForSeconds(_delay);
    co_yield Burst();
}

} // namespace velmora
