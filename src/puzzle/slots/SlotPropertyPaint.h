#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// Paint that has spread into the cell.
// TODO(obstacles): the look and the sound.
class SlotPropertyPaint : public SlotProperty {
    DESCRIBED(SlotPropertyPaint, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::Paint; }

    void UpdatePaintCode(const Ref<Slot>& /*mySlot*/, PuzzleBoard&) {}
};

} // namespace velmora
