/*
 * Waits out a delay on an otherwise empty carrier, runs the optional action once and marks itself
 * done.
 */
#include "puzzle/animations/generic/BoardAnimationDelayedAction.h"

#include "puzzle/animations/AnimationSteps.h"

namespace velmora {

Ref<BoardAnimationDelayedAction> BoardAnimationDelayedAction::Create(float delay, const Action<>& action) {
    const auto animation = CreateCarrier<BoardAnimationDelayedAction>("DelayOnly");
    animation->_delay = delay;
    animation->_action = action;
    return animation;
}

void BoardAnimationDelayedAction::Cancel() {
    // Cleared before Done, so a Run that still wakes after its wait has nothing to invoke.
    _action = nullptr;
    Done = true;
}

Routine BoardAnimationDelayedAction::Run() {
    co_yield WaitForSeconds(_delay);
    _action.InvokeIfSet();
    Done = true;
}

} // namespace velmora
