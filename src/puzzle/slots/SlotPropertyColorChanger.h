#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// A wheel that gives its tile the next colour after every move.
// TODO(obstacles): the wheel and its turning.
class SlotPropertyColorChanger : public SlotProperty {
    DESCRIBED(SlotPropertyColorChanger, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::ColorChanger; }

    void Initialize(const Ref<Slot>&) {}
    void UpdateActiveColor(const Ref<Slot>&, bool /*immediate*/) {}
    bool IsBlocked(const Ref<Slot>&) const { return true; }
    void StartAnimation(const Ptr<Tile>&) {}

    bool waitingForFlip = false;
};

} // namespace velmora
