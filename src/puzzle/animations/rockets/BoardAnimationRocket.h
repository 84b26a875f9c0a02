#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// The straight flight of a rocket slot's rocket, and of the Garden rocket.
class BoardAnimationRocket : public BoardAnimationBasic {
public:
    static constexpr float WaitTime = 0.5f;
    static constexpr float AnimationDuration = 0.3f;

    /// From the arrival to the hit, and from the hit to the end. Both are 0 in the Garden ruleset.
    static float FlyDuration();
    static float BoomDuration();
    /// From the start to the hit.
    static float ImpactDelay();

    static Ref<BoardAnimationRocket> Create(const Ref<Slot>& activatingSlot, const Ref<Slot>& destinationSlot);

private:
    Routine Run() override;

    Vec3 _startPosition{};
    Vec3 _endPosition{};
};

} // namespace velmora
