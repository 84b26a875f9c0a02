#include "services/input/DebounceManager.h"

#include "engine/core/Time.h"

namespace velmora {

void DebounceManager::TouchUp() {
    _lastTouchUpTime = Time::PreciseNow();
    _debounceEvents.Invoke();
}

bool DebounceManager::HasDelayElapsed() const {
    return Time::PreciseNow() - _lastTouchUpTime > _baseDebounceDelay;
}

DESCRIBE(DebounceManager) {
    FIELD(_baseDebounceDelay);
}

} // namespace velmora
