/*
 * Tracks the object that owns the touch from an allowed press to its release. The owner's release
 * starts the pause in `DebounceManager`, which in turn holds off new presses until it has elapsed.
 */
#include "services/input/TouchCoordinator.h"

#include "services/input/DebounceManager.h"

namespace velmora {

bool TouchCoordinator::OnTouchDown(const Ref<GameObject>& touchedObject) {
    const bool allowed = IsTouchDownAllowed();
    _lastTouchedObject = allowed ? touchedObject : nullptr;
    return allowed;
}

bool TouchCoordinator::OnTouchUp(const Ref<GameObject>& touchedObject) {
    // After a refused second press nobody owns the touch, so the first object's release is refused
    // too and starts no pause.
    if (!IsTouchUpAllowed(touchedObject)) {
        return false;
    }
    _lastTouchedObject = nullptr;
    DebounceManager::Instance().TouchUp();
    return true;
}

void TouchCoordinator::GiveUp(const Ref<GameObject>& touchedObject) {
    if (touchedObject == _lastTouchedObject) {
        _lastTouchedObject = nullptr;
    }
}

bool TouchCoordinator::IsTouchDownAllowed() const {
    return !_lastTouchedObject && DebounceManager::Instance().HasDelayElapsed();
}

bool TouchCoordinator::IsTouchUpAllowed(const Ref<GameObject>& touchedObject) const {
    return touchedObject == _lastTouchedObject;
}

} // namespace velmora
