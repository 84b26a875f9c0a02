/*
 * Turns the primary pointer's state into begin, move, end and cancel events, each in a validated
 * and an unvalidated form. `Update` takes at most one of these steps a frame, and each step
 * refreshes the shared `_touchEventData` before raising its events. The validators are asked at
 * the begin, and `_initialTouchValid` keeps their answer for the moves that follow. The events
 * live apart from the component, so subscribing needs no instance.
 */
#include "services/input/TouchInput.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/FrameLoop.h"
#include "services/Hooks.h"

namespace velmora {

namespace {

struct TouchEvents {
    TouchInput::Event touchBegin;
    TouchInput::Event touchMove;
    TouchInput::Event touchEnd;
    TouchInput::Event touchCancel;
    TouchInput::Event unvalidatedTouchBegin;
    TouchInput::Event unvalidatedTouchMove;
    TouchInput::Event unvalidatedTouchEnd;
    TouchInput::Event unvalidatedTouchCancel;
};

Global<TouchEvents> events;

/// Somebody who only subscribes still needs the component to raise the events.
void EnsureTouchInputForSubscribers() {
    // Until an accessor has brought `events` into being, no component is made here.
    if (events.Exists()) {
        TouchInput::CreateInstanceIfNeeded();
    }
}

FRAME_SYSTEM(Input, EnsureTouchInputForSubscribers);

} // namespace

TouchInput::Event& TouchInput::TouchBegin() {
    return events->touchBegin;
}

TouchInput::Event& TouchInput::TouchMove() {
    return events->touchMove;
}

TouchInput::Event& TouchInput::TouchEnd() {
    return events->touchEnd;
}

TouchInput::Event& TouchInput::TouchCancel() {
    return events->touchCancel;
}

TouchInput::Event& TouchInput::UnvalidatedTouchBegin() {
    return events->unvalidatedTouchBegin;
}

TouchInput::Event& TouchInput::UnvalidatedTouchMove() {
    return events->unvalidatedTouchMove;
}

TouchInput::Event& TouchInput::UnvalidatedTouchEnd() {
    return events->unvalidatedTouchEnd;
}

TouchInput::Event& TouchInput::UnvalidatedTouchCancel() {
    return events->unvalidatedTouchCancel;
}

// One refusal is enough to refuse the touch. Validators that are gone or inactive have no say, and
// with none at all every touch is valid.
bool TouchInput::IsTouchValid() const {
    return std::ranges::all_of(_touchValidators, [this](const Ref<TouchValidator>& validator) {
        return !validator || !validator->IsActiveAndEnabled() || validator->IsTouchValid(_touchHandler.TouchPosition());
    });
}

void TouchInput::InvalidateCurrentTouch() {
    _initialTouchValid = false;
    ResetSimulatedTouch();
}

void TouchInput::Awake() {
    // Validators set in the described field win; the object's own components are gathered only
    // when that list is empty.
    if (_touchValidators.empty()) {
        _touchValidators = GetComponents<TouchValidator>();
    }
}

void TouchInput::Update() {
    const int touchCount = _touchHandler.TouchCount();
    _touchCountChanged = std::exchange(_lastTouchCount, touchCount) != touchCount;

    if (_touchHandler.IsTouchDown()) {
        BeginTouch();
    } else if (_touchHandler.IsTouching()) {
        MoveTouch();
    } else if (_touchHandler.IsTouchUp()) {
        FinishTouch(TouchPhase::Ended, TouchEnd(), UnvalidatedTouchEnd());
    } else if (_simulatedTouchPhase != TouchPhase::Canceled) {
        FinishTouch(TouchPhase::Canceled, TouchCancel(), UnvalidatedTouchCancel());
    }

    // A count of exactly 1 leaves the flag alone: counts of 1, 2, 1, 0 give false, true, true,
    // false.
    if (touchCount != 1) {
        _multiTouchUntilLifted = touchCount > 1;
    }
}

void TouchInput::BeginTouch() {
    ResetSimulatedTouch();
    _simulatedTouchPhase = TouchPhase::Began;
    FillEventData();
    const bool isValid = IsTouchValid();
    if (isValid) {
        TouchBegin().Invoke(_touchEventData);
    }
    _initialTouchValid = isValid;
    UnvalidatedTouchBegin().Invoke(_touchEventData);
    Hooks().touchBegan(_touchHandler.TouchPosition());
}

void TouchInput::MoveTouch() {
    // A finger that lands or lifts may move the position a long way, which is no drag.
    if (_touchCountChanged) {
        ResetSimulatedTouch();
    }
    // From (100, 200) to (110, 200) the delta is (10, 0). After a reset it is zero, so the phase
    // becomes Stationary.
    _simulatedTouchDelta = _touchHandler.TouchPosition() - _simulatedLastTouchPosition;
    FillEventData();
    _simulatedTouchPhase = _simulatedTouchDelta != Vec2(0) ? TouchPhase::Moved : TouchPhase::Stationary;
    if (_initialTouchValid) {
        TouchMove().Invoke(_touchEventData);
    }
    UnvalidatedTouchMove().Invoke(_touchEventData);
    // Moved on only after the events, whose data must still hold the previous frame's position.
    _simulatedLastTouchPosition = _touchHandler.TouchPosition();
}

void TouchInput::FinishTouch(TouchPhase phase, const Event& validated, const Event& unvalidated) {
    // The closing events carry a zero delta, with the last position equal to the current one.
    ResetSimulatedTouch();
    FillEventData();
    validated.Invoke(_touchEventData);
    unvalidated.Invoke(_touchEventData);
    // Set after the events, so a handler that reads `Phase()` still sees the phase before this
    // one.
    _simulatedTouchPhase = phase;
    _initialTouchValid = true;
}

void TouchInput::ResetSimulatedTouch() {
    _simulatedLastTouchPosition = _touchHandler.TouchPosition();
    _simulatedTouchDelta = Vec2(0);
}

void TouchInput::FillEventData() {
    _touchEventData.LastTouchPosition = _simulatedLastTouchPosition;
    _touchEventData.TouchPosition = _touchHandler.TouchPosition();
    _touchEventData.TouchDelta = _simulatedTouchDelta;
    if (_shouldRaycast) {
        EventSystem::Current().RaycastAll({.position = _touchEventData.TouchPosition},
                                          _touchEventData.RaycastResultHits);
    }
}

DESCRIBE(TouchValidator) {}

DESCRIBE(TouchInput) {
    OPTIONAL_FIELD(_touchValidators);
    FIELD(_shouldRaycast);
}

} // namespace velmora
