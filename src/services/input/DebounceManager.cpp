#include "services/input/DebounceManager.h"

#include "engine/core/Time.h"

namespace velmora {

void DebounceManager::TouchUp() {
    _lastTouchUpTime = Time::PreciseNow();
    _pressedView = nullptr;
    _endsWithView = false;
    _debounceEvents.Invoke();
}

void DebounceManager::EndWhenGone(const Ref<GameObject>& view) {
    _pressedView = view;
    _endsWithView = static_cast<bool>(view);
}

bool DebounceManager::HasDelayElapsed() const {
    const bool viewGone = _endsWithView && (!_pressedView || !_pressedView->ActiveInHierarchy());
    return viewGone || Time::PreciseNow() - _lastTouchUpTime > _baseDebounceDelay;
}

DESCRIBE(DebounceManager) {
    FIELD(_baseDebounceDelay);
}

} // namespace velmora
