#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

class Animator;
class MeshRenderer;

/// The paint's template: its splash clip and the drip that joins it to painted paint below.
class SlotPropertyPaintHelper : public Component {
    DESCRIBED(SlotPropertyPaintHelper, Component)

public:
    Ref<Animator> animator;
    Ref<MeshRenderer> BottomRenderer;
};

/// Paint that has spread into the cell. It is never hit and never removed.
class SlotPropertyPaint : public SlotProperty {
    DESCRIBED(SlotPropertyPaint, SlotProperty)

public:
    static constexpr float kSoundDelay = 0.4f;

    SlotPropertyType PropertyType() const override { return SlotPropertyType::Paint; }
    void Start() override;
    /// Shows the drip when the cell below is painted too.
    void UpdatePaintCode(const Ref<Slot>& mySlot, PuzzleBoard& board);

private:
    Ref<SlotPropertyPaintHelper> Helper();
    static Routine DelayedSound();

    Ref<SlotPropertyPaintHelper> _helper;
};

} // namespace velmora
