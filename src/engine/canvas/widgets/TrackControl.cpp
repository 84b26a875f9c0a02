/*
 * Holds the value of a draggable control and turns pointer positions into fractions of its track.
 * A press or drag is converted to the track's space, FractionAt measures it in the control's
 * direction, and the derived class sets the value in MoveHandleTo. Each new value passes through
 * Constrain before ShowValue places the parts.
 */
#include "engine/canvas/widgets/TrackControl.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"

namespace velmora {

void TrackControl::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after Constrain, so pushing on against a limit raises nothing.
    if (_value != before) {
        onValueChanged.Invoke(_value);
    }
}

void TrackControl::SetValueWithoutNotify(float value) {
    // NaN differs even from itself, so a stored one would raise the event at each SetValue.
    _value = Constrain(std::isnan(value) ? 0 : value);
    ShowValue();
}

void TrackControl::SetDirection(TrackDirection direction) {
    _direction = direction;
    ShowValue();
}

void TrackControl::SetHandleRect(const Ref<RectTransform>& handle) {
    _handle = handle;
    ShowValue();
}

void TrackControl::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    _grabOffset = 0;
    const Ref<Camera> camera = event.PressEventCamera();
    if (_handle && RectUtility::ContainsScreenPoint(*_handle, event.position, camera)) {
        const Vec2 middle = RectUtility::BoundsIn(*_handle, Track()).Center();
        if (const std::optional<Vec2> point = RectUtility::ScreenToLocalPoint(Track(), event.position, camera)) {
            // With the handle's middle at 0.5 and the pointer at 0.45 this is 0.05, which OnDrag
            // adds back.
            _grabOffset = FractionAt(middle) - FractionAt(*point);
        }
        return;
    }
    // A press beside the handle brings its middle to the pointer at once, with no offset.
    OnDrag(event);
}

bool TrackControl::WantsDrag(const PointerEventData&) const {
    return IsInteractable();
}

void TrackControl::OnDrag(PointerEventData& event) {
    if (!IsInteractable()) {
        return;
    }
    if (const auto point = RectUtility::ScreenToLocalPoint(Track(), event.position, event.PressEventCamera())) {
        MoveHandleTo(FractionAt(*point) + _grabOffset);
    }
}

void TrackControl::OnEnable() {
    // Constrains and shows the stored value under the settings now in force, without raising the
    // event.
    SetValueWithoutNotify(_value);
}

RectTransform& TrackControl::Track() const {
    RectTransform* track = _handle ? _handle->ParentRect() : nullptr;
    return track ? *track : GetRectTransform();
}

void TrackControl::AnchorAlongTrack(RectTransform& part, float from, float to) const {
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    // Reversing also swaps the ends, so the minimum stays below the maximum: 0.2 to 0.5 becomes
    // 0.5 to 0.8.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

int TrackControl::Axis() const {
    const bool horizontal = _direction == TrackDirection::LeftToRight || _direction == TrackDirection::RightToLeft;
    return horizontal ? kHorizontal : kVertical;
}

bool TrackControl::IsReversed() const {
    return _direction == TrackDirection::RightToLeft || _direction == TrackDirection::TopToBottom;
}

float TrackControl::FractionAt(Vec2 trackPoint) const {
    const RectTransform& track = Track();
    const float length = track.RectSize()[Axis()];
    // A track without length gives 0 instead of a division by zero. A pointer past either end
    // gives a fraction outside 0 to 1, which is left for Constrain to limit.
    const float fraction = length > 0 ? (trackPoint - track.GetRect().Min())[Axis()] / length : 0;
    return IsReversed() ? 1 - fraction : fraction;
}

DESCRIBE(TrackControl) {
    OPTIONAL_FIELD(_direction);
    OPTIONAL_FIELD(_handle);
    NAMED_FIELD("onChange", onValueChanged);
}

} // namespace velmora
