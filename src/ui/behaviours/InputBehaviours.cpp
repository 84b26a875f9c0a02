/*
 * Rests buttons after a press, reports touches outside a set of rectangles, sets an image's alpha
 * threshold, and tells toggle changes made by code from the player's. Each button's debouncer
 * reports its click to the shared DebounceManager and listens for that manager's event, which
 * switches its listeners off and later on again. The touch detector subscribes while enabled, to
 * either touch begins or touch ends. The toggle functions share one flag, which is up only while
 * code sets a toggle.
 */
#include "ui/behaviours/InputBehaviours.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/core/Time.h"
#include "services/input/DebounceManager.h"
#include "services/input/TouchInput.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

// The least length of a single move event's delta that counts as a drag; smaller moves are not
// added up.
constexpr float kDragThreshold = 0.5f;

Global<bool> codeIsSettingToggle;

/// The pause after a press, which every button here keeps.
DebounceManager& Debounces() {
    return DebounceManager::Instance();
}

/// The view that holds the object: the child of a view manager that it lies in; none outside every view.
Ref<GameObject> ViewHolding(const GameObject& object) {
    // Climbs until the parent is a view manager. For a button in a panel in view V under a
    // manager, the steps test the panel, then V, then the manager, and V is returned.
    for (Ref<Transform> part = object.GetTransform(); part && part->Parent(); part = part->Parent()) {
        if (part->Parent()->GetComponent<ViewManager>()) {
            return part->GetGameObject();
        }
    }
    return nullptr;
}

} // namespace

void ButtonDebouncer::Start() {
    GetRequiredComponent<Button>(GetGameObject())->onClick.AddListener(Bind(this, &ButtonDebouncer::Debounce));
}

void ButtonDebouncer::OnEnable() {
    Debounces().AddDebounceEvent(Bind(this, &ButtonDebouncer::OnButtonDebounceEvent));
    // A button switched off during its pause still has `_bouncing` set, so it starts a full new
    // pause here instead of coming back with its listeners off for good.
    if (_bouncing || Debounces().ReadingOnPastTheView()) {
        SetBouncing(true);
        StartCoroutine(EnableListeners());
    }
}

void ButtonDebouncer::OnDisable() {
    if (DebounceManager::IsInstantiated()) {
        Debounces().RemoveDebounceEvent(Bind(this, &ButtonDebouncer::OnButtonDebounceEvent));
    }
}

void ButtonDebouncer::Debounce() {
    // A click that lands during the pause does not start another one.
    if (!_bouncing && GetGameObject()->ActiveInHierarchy() && Debounces().DebounceDelay() > 0) {
        Debounces().TouchUp();
        Debounces().EndWhenGone(ViewHolding(*GetGameObject()));
    }
}

void ButtonDebouncer::OnButtonDebounceEvent() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Taps that read on past a story's end are refused from the moment it has gone; a press's own click, by contrast,
    // runs on to the end of its frame.
    if (Debounces().ReadingOnPastTheView()) {
        SetBouncing(true);
    } else {
        StartCoroutine(DisableListeners());
    }
    StartCoroutine(EnableListeners());
}

Routine ButtonDebouncer::DisableListeners() {
    co_yield WaitForEndOfFrame();
    SetBouncing(true);
}

Routine ButtonDebouncer::EnableListeners() {
    // The listeners go off at the end of this frame, so they come back on a frame later at the soonest.
    const double until = Time::PreciseNow() + Debounces().DebounceDelay();
    // The end time is fixed before this first wait. With a delay of 0.5 begun at 10.0, a frame at
    // 10.3 keeps waiting unless the manager says that the delay has elapsed, and one at 10.5 goes
    // on, provided no reading on past the view is under way.
    co_yield NextFrame();
    while ((Time::PreciseNow() < until && !Debounces().HasDelayElapsed()) || Debounces().ReadingOnPastTheView()) {
        co_yield NextFrame();
    }
    SetBouncing(false);
}

void ButtonDebouncer::SetBouncing(bool bouncing) {
    _bouncing = bouncing;
    for (BoundListeners::Listener& listener : GetComponent<Button>()->onClick.TemplateListeners()) {
        listener.enabled = !bouncing;
    }
}

void DetectTouchOutsideUIObject::OnEnable() {
    (_detectTouchUp ? TouchInput::UnvalidatedTouchEnd() : TouchInput::UnvalidatedTouchBegin()) +=
        Bind(this, &DetectTouchOutsideUIObject::OnTouch);
    if (_detectTouchUp && _cancelOnDrag) {
        TouchInput::UnvalidatedTouchMove() += Bind(this, &DetectTouchOutsideUIObject::OnDetectDrag);
    }
}

void DetectTouchOutsideUIObject::OnDisable() {
    (_detectTouchUp ? TouchInput::UnvalidatedTouchEnd() : TouchInput::UnvalidatedTouchBegin()) -=
        Bind(this, &DetectTouchOutsideUIObject::OnTouch);
    TouchInput::UnvalidatedTouchMove() -= Bind(this, &DetectTouchOutsideUIObject::OnDetectDrag);
}

void DetectTouchOutsideUIObject::OnDetectDrag(const TouchEventData& touch) {
    // Once set, the flag holds while the touch lasts: deltas of 0.2, 0.6 and 0.1 give false, true
    // and true.
    _didDrag = TouchInput::IsTouching() && (_didDrag || glm::length(touch.TouchDelta) >= kDragThreshold);
}

void DetectTouchOutsideUIObject::OnTouch(const TouchEventData& touch) {
    // The exchange comes first so that the drag flag is cleared by every touch handled here, and
    // one drag cancels no more than one touch.
    if (!std::exchange(_didDrag, false) && IsTouchingOutside(touch.TouchPosition)) {
        _onTouchedOutside.Invoke();
    }
}

bool DetectTouchOutsideUIObject::IsTouchingOutside(Vec2 touchPosition) const {
    // Rectangles that are gone are passed over. With none left, every touch counts as outside.
    return std::ranges::none_of(_insideRects, [&](const Ref<RectTransform>& rect) {
        return rect && RectUtility::ScreenBounds(*rect).Contains(touchPosition);
    });
}

void ImageAlphaHitTestSettings::Awake() {
    (_image ? _image : GetComponent<Image>())->SetAlphaHitTestMinimumThreshold(_alphaHitTestMinThreshold);
}

void SetIsOnIfNotNull(const Ref<Toggle>& toggle, bool isOn) {
    if (toggle) {
        *codeIsSettingToggle = true;
        // Handlers that run inside this call see the flag up. Were it left up afterwards,
        // WasTouched would answer false for every toggle.
        Guarded([&] { toggle->SetIsOn(isOn); }, "a toggle's handler");
        *codeIsSettingToggle = false;
    }
}

bool WasTouched(const Ref<Toggle>&) {
    // The toggle passed in is not looked at, so the answer holds for whichever handler is running
    // and must be asked for during the call, not later.
    return !*codeIsSettingToggle;
}

DESCRIBE(ButtonDebouncer) {}

DESCRIBE(DetectTouchOutsideUIObject) {
    FIELD(_insideRects);
    FIELD(_onTouchedOutside);
    FIELD(_detectTouchUp);
    FIELD(_cancelOnDrag);
}

DESCRIBE(ImageAlphaHitTestSettings) {
    OPTIONAL_FIELD(_image);
    FIELD(_alphaHitTestMinThreshold);
}

} // namespace velmora
