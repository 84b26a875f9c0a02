#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// The straight trail from a plus or rainbow slot to a tile that it reaches.
class BoardAnimationSpecialPlus : public BoardAnimationBasic {
public:
    static constexpr float InitialDelay = 0.5f;
    static constexpr float AnimationDuration = 0.3f;

    /// The action runs when the trail arrives.
    static Ref<BoardAnimationSpecialPlus> Create(Vec3 startPosition, const Ref<Slot>& destinationSlot,
                                                 SpecialSlotType slotType, const Action<>& action);

private:
    Routine Run() override;

    Vec3 _startPosition{};
    Vec3 _endPosition{};
    Ref<GameObject> _trailObject;
    Action<> _action;
};

} // namespace velmora
