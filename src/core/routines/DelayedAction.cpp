/*
 * Runs an action at once or after a delay; both ways claim the same flag first, so calling one
 * during the other's wait does nothing.
 */
#include "core/routines/DelayedAction.h"

namespace velmora {

Routine DelayedAction::PerformDelayedAction(Action<> action, float delay) {
    return New<DelayedAction>(std::move(action), delay)->ProcessAfterDelay();
}

void DelayedAction::Process() {
    if (!std::exchange(_wasStarted, true)) {
        _action.InvokeIfSet();
    }
}

Routine DelayedAction::ProcessAfterDelay() {
    if (!std::exchange(_wasStarted, true)) {
        co_yield WaitForSeconds(_delay);
        _action.InvokeIfSet();
    }
}

} // namespace velmora
