#pragma once

#include "puzzle/animations/rockets/SlotToSlotFlight.h"

namespace velmora {

/// A critter leaping from its broken burrow.
class BoardAnimationCritter : public SlotToSlotFlight {
public:
    static constexpr float AnimationDuration = 1.5f;

    static Ref<BoardAnimationCritter> Create(const Ref<Slot>& activatingSlot, const Ref<Slot>& destinationSlot);

private:
    Routine Run() override;
};

} // namespace velmora
