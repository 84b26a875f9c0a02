#pragma once

#include "core/events/Singleton.h"
#include "engine/canvas/events/PointerEvents.h"
#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "services/input/TouchHandler.h"

namespace velmora {

/// Lets a scene refuse touches by where they begin. It goes on the object that carries `TouchInput`.
class TouchValidator : public Component {
    DESCRIBED(TouchValidator, Component)

public:
    virtual bool IsTouchValid(Vec2 /*point*/) const { return true; }
};

/// What a touch event tells. One object serves every event, so a handler copies what it wants to keep.
struct TouchEventData {
    Vec2 LastTouchPosition;
    Vec2 TouchPosition;
    Vec2 TouchDelta;
    /// What lies under the touch, front-most first.
    std::vector<RaycastResult> RaycastResultHits;
};

/// The one touch state of the app: the primary pointer as a single touch, in screen pixels from the bottom left.
/// Reading its state brings it into being; the events alone do not, so that unsubscribing during a teardown is safe.
class TouchInput : public Singleton<TouchInput> {
    DESCRIBED(TouchInput, Component)

public:
    using Event = Signal<const TouchEventData&>;

    /// Begin and Move are left out for a touch that a validator refused. Move comes in every frame that the touch is
    /// held, End always, and Cancel in the frame after End unless a new touch begins in it.
    static Event& TouchBegin();
    static Event& TouchMove();
    static Event& TouchEnd();
    static Event& TouchCancel();
    static Event& UnvalidatedTouchBegin();
    static Event& UnvalidatedTouchMove();
    static Event& UnvalidatedTouchEnd();
    static Event& UnvalidatedTouchCancel();

    static bool IsTouchDown() { return Instance().TouchHandler().IsTouchDown(); }
    static bool IsTouchUp() { return Instance().TouchHandler().IsTouchUp(); }
    static bool IsTouching() { return Instance().TouchHandler().IsTouching(); }
    static int TouchCount() { return Instance().TouchHandler().TouchCount(); }
    static Vec2 TouchPosition() { return Instance().TouchHandler().TouchPosition(); }
    static bool TouchCountChanged() { return Instance()._touchCountChanged; }
    static Vec2 TouchDeltaPosition() { return Instance()._simulatedTouchDelta; }
    static Vec2 PreviousTouchPosition() { return TouchPosition() - TouchDeltaPosition(); }
    /// True from a second finger's landing until the last one lifts.
    static bool MultiTouchUntilLifted() { return Instance()._multiTouchUntilLifted; }
    static TouchPhase Phase() { return Instance()._simulatedTouchPhase; }

    const ITouchHandler& TouchHandler() const { return _touchHandler; }
    bool IsTouchValid() const;
    /// Ends the validated move events for the rest of this touch.
    void InvalidateCurrentTouch();

private:
    void Awake() override;
    void Update() override;

    void BeginTouch();
    void MoveTouch();
    void FinishTouch(TouchPhase phase, const Event& validated, const Event& unvalidated);
    void ResetSimulatedTouch();
    void FillEventData();

    std::vector<Ref<TouchValidator>> _touchValidators;
    bool _shouldRaycast = true;
    TouchPhase _simulatedTouchPhase = TouchPhase::Canceled;
    Vec2 _simulatedTouchDelta;
    Vec2 _simulatedLastTouchPosition;
    int _lastTouchCount = 0;
    bool _touchCountChanged = false;
    bool _initialTouchValid = true;
    bool _multiTouchUntilLifted = false;
    TouchEventData _touchEventData;
    DeviceTouchHandler _touchHandler;
};

} // namespace velmora
