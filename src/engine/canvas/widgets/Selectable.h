#pragma once

#include "engine/canvas/CanvasComponent.h"
#include "engine/canvas/events/PointerEvents.h"

namespace velmora {

class Graphic;

/// The base of the controls. It is touched through any graphic at or under its object. It squashes and darkens
/// while pressed and turns grey while not interactable, with everything under it; that only changes how it is drawn,
/// so clips and code keep the transform and the colours to themselves.
class Selectable : public CanvasComponent, public IPressHandler, public ISelectHandler {
    DESCRIBED(Selectable, CanvasComponent)

public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether it reacts now: it is enabled and interactable, and so are the canvas groups above it.
    bool IsInteractable() const;

    void SetTargetGraphic(const Ref<Graphic>& graphic);

    void SetPressScale(float scale) { _pressScale = scale; }
    void SetPressShade(float shade) { _pressShade = shade; }
    void SetGreyWhenDisabled(bool grey) { _greyWhenDisabled = grey; }

    /// Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void Restyle(PaintState& state) const override;

protected:
    /// Gives the control the standard squash and shade; without this it shows no press.
    void UseButtonFeedback();
    void OnDisable() override;

private:
    /// 0 at rest, 1 fully pressed, and briefly below 0 as it springs back.
    float PressAmount() const;
    void SetPressed(bool pressed);

    Ref<Graphic> _targetGraphic;
    bool _interactable = true;
    bool _greyWhenDisabled = true;
    float _pressScale = 1;
    /// The brightness while pressed.
    float _pressShade = 1;

    bool _pressed = false;
    std::optional<float> _pressChangeTime;
};

} // namespace velmora
