#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "engine/scene/BoundEvent.h"

namespace velmora {

NAMED_ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// What sliders and scroll bars share: a value, and a handle that moves along its parent's rectangle.
class TrackControl : public Selectable, public IDragHandler {
    DESCRIBED(TrackControl, Selectable)

public:
    float GetValue() const { return _value; }
    /// Raises `onValueChanged` inside the call, when the value really changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    TrackDirection GetDirection() const { return _direction; }
    void SetDirection(TrackDirection direction);
    Ref<RectTransform> HandleRect() const { return _handle; }
    void SetHandleRect(const Ref<RectTransform>& handle);

    void OnPointerDown(PointerEventData& event) override;
    bool WantsDrag(const PointerEventData& event) const override;
    void OnDrag(PointerEventData& event) override;

    BoundEvent<float> onValueChanged;

protected:
    void OnEnable() override;

    /// The nearest value that the control can take.
    virtual float Constrain(float value) const = 0;
    /// Moves the control's parts to match the value.
    virtual void ShowValue() = 0;
    /// The pointer holds the handle's middle this far along the track, from 0 to 1.
    virtual void MoveHandleTo(float fraction) = 0;

    /// Anchors a part to a stretch of its parent, given as fractions in the control's direction.
    void AnchorAlongTrack(RectTransform& part, float from, float to) const;

private:
    /// The rectangle along which the pointer is measured.
    RectTransform& Track() const;
    int Axis() const;
    bool IsReversed() const;
    float FractionAt(Vec2 trackPoint) const;

    float _value = 0;
    TrackDirection _direction = TrackDirection::LeftToRight;
    Ref<RectTransform> _handle;
    /// From the pointer to the handle's middle, so that taking hold of the handle does not move it.
    float _grabOffset = 0;
};

} // namespace velmora
