#pragma once

#include "puzzle/animations/rockets/SlotToSlotFlight.h"

namespace velmora {

/// The flight of a firework special.
class BoardAnimationFirework : public SlotToSlotFlight {
public:
    static Ref<BoardAnimationFirework> Create(const Ref<Slot>& activatingSlot, const Ref<Slot>& destinationSlot);

    float AnimationTime() const { return _trailDuration + BoomDuration; }

    /// Set by the creator, so that the fireworks of one activation hit together.
    float waitTime = 0;

private:
    Routine Run() override;
};

} // namespace velmora
