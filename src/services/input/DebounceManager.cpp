#include "services/input/DebounceManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <utility>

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

void DebounceManager::HoldWhileTapsGoOn(const Ref<GameObject>& view) {
    _readOnView = view;
    _holdsWhileTapsGoOn = static_cast<bool>(view);
    _toldButtons = false;
    _lastLiftTime = Time::PreciseNow();
    _viewGoneTime = -1;
}

bool DebounceManager::ReadingOnPastTheView() const {
    const bool viewGone = !_readOnView || !_readOnView->ActiveInHierarchy();
    const double now = Time::PreciseNow();
    const bool withinLimit = _viewGoneTime < 0 || now - _viewGoneTime <= kReadOnLimit;
    return _holdsWhileTapsGoOn && viewGone && withinLimit && now - _lastLiftTime <= kReadOnRhythm;
}

void DebounceManager::Update() {
    if (!_holdsWhileTapsGoOn) {
        return;
    }
    if (_viewGoneTime < 0 && (!_readOnView || !_readOnView->ActiveInHierarchy())) {
        _viewGoneTime = Time::PreciseNow();
    }
    // A press that the pause refused still keeps the rhythm going. It counts from its lift, so that a press is judged
    // by the taps before it.
    if (Input::IsPointerUp()) {
        _lastLiftTime = Time::PreciseNow();
    } else if (!ReadingOnPastTheView() && (!_readOnView || !_readOnView->ActiveInHierarchy())) {
        _holdsWhileTapsGoOn = false;
        _readOnView = nullptr;
        return;
    }
    // The buttons under the view, such as the play button under a story's last line, hold their presses too.
    if (ReadingOnPastTheView() && !std::exchange(_toldButtons, true)) {
        _debounceEvents.Invoke();
    }
}

bool DebounceManager::HasDelayElapsed() const {
    if (ReadingOnPastTheView()) {
        return false;
    }
    const bool viewGone = _endsWithView && (!_pressedView || !_pressedView->ActiveInHierarchy());
    return viewGone || Time::PreciseNow() - _lastTouchUpTime > _baseDebounceDelay;
}

DESCRIBE(DebounceManager) {
    FIELD(_baseDebounceDelay);
}

} // namespace velmora
