/*
 * Keeps a control's pressed state and turns it into a passing change of size, brightness and grey
 * at paint time. The pointer handlers only record the state and the moment it changed. PressAmount
 * works out the animation from real time whenever Restyle asks, so nothing here has to run each
 * frame.
 */
#include "engine/canvas/widgets/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Time.h"

namespace velmora {

namespace {

constexpr float kButtonPressScale = 0.93f;
constexpr float kButtonPressShade = 0.92f;
constexpr float kSquashSeconds = 0.06f;
constexpr float kSpringSeconds = 0.28f;
/// The spring passes its rest once, and ends on it.
constexpr float kSpringAngle = 1.5f * kPi;

} // namespace

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetRectTransform());
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& graphic) {
    _targetGraphic = graphic;
}

void Selectable::Select() {
    EventSystem::Current().SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    SetPressed(IsInteractable());
}

void Selectable::OnPointerUp(PointerEventData&) {
    SetPressed(false);
}

void Selectable::Restyle(PaintState& state) const {
    // Only the control's own flag counts here; a canvas group that blocks it does not turn it grey
    // through this line.
    state.grey |= _greyWhenDisabled && !_interactable;
    const float amount = PressAmount();
    if (amount == 0) {
        return;
    }
    // The spring's negative amounts are cut to 0 for the shade but not for the scale: at -0.35 a
    // press scale of 0.93 draws the control at about 1.025.
    state.brightness *= std::lerp(1.0f, _pressShade, std::max(amount, 0.0f));
    const RectTransform& rect = GetRectTransform();
    state.ScaleAround(rect.TransformPoint(Vec3(rect.GetRect().Center(), 0)), std::lerp(1.0f, _pressScale, amount));
}

void Selectable::UseButtonFeedback() {
    _pressScale = kButtonPressScale;
    _pressShade = kButtonPressShade;
}

void Selectable::OnDisable() {
    _pressed = false;
    // Without a change time PressAmount answers 0, so a control disabled while held comes back at
    // rest.
    _pressChangeTime.reset();
}

float Selectable::PressAmount() const {
    if (!_pressChangeTime) {
        return 0;
    }
    const float elapsed = Time::RealTime() - *_pressChangeTime;
    if (_pressed) {
        return std::min(elapsed / kSquashSeconds, 1.0f);
    }
    const float progress = elapsed / kSpringSeconds;
    // Halfway through, this is 0.5 * cos(135°), about -0.35.
    return progress < 1 ? (1 - progress) * std::cos(progress * kSpringAngle) : 0;
}

void Selectable::SetPressed(bool pressed) {
    // A repeated state keeps its old time, so a release that follows no press starts no spring.
    if (_pressed == pressed) {
        return;
    }
    _pressed = pressed;
    _pressChangeTime = Time::RealTime();
}

DESCRIBE(Selectable) {
    PROPERTY(Interactable);
    OPTIONAL_FIELD(_targetGraphic);
    OPTIONAL_FIELD(_pressScale);
    OPTIONAL_FIELD(_pressShade);
    OPTIONAL_FIELD(_greyWhenDisabled);
}

} // namespace velmora
