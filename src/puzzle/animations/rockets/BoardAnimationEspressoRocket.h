#pragma once

#include "puzzle/animations/rockets/SlotToSlotFlight.h"

namespace velmora {

/// The rocket of the rocket special, which may carry a blaster or a bomb.
class BoardAnimationEspressoRocket : public SlotToSlotFlight {
public:
    static constexpr float AnimationDuration = 1.3f;

    static Ref<BoardAnimationEspressoRocket> Create(const Ref<Slot>& activatingSlot, const Ref<Slot>& destinationSlot,
                                                    SpecialTileType carriedType);

    float AnimationTime() const { return _trailDuration + BoomDuration; }

    /// Set by the creator, so that the rockets of one activation hit together.
    float WaitTime = 0;

private:
    Routine Run() override;

    TileColor _rocketColor = TileColor::None;
};

} // namespace velmora
