#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

class BlasterController;

/// A sprinkler's shot: the sprinkler kicks, a spray runs to the end of its line, and the counts of the pieces on the
/// way rise one after the other. It lives on the cannon's slot, whatever becomes of the list's entry.
class BoardAnimationCannon : public Object, public IBoardAnimation {
public:
    static constexpr const char* SFX_BLASTER_ACTIVATE = "sound/sfx/sfx_cannon_hit/sfx_cannon_hit.wav";
    static constexpr const char* HAPTIC_BLASTER_ACTIVATE = "cannon_hit";
    static constexpr const char* kTrailPath = "puzzle/particles_new/pfx_prefabs/TrailCannon";
    /// For each cell between the cannon and a piece.
    static constexpr float animationDistanceDelay = 0.05f;

    /// `endPoints` are the line's leftmost, rightmost, highest and lowest positions.
    static Ptr<IBoardAnimation> Create(const Ref<Slot>& originSlot, const std::array<Vec3, 4>& endPoints,
                                       CannonDirection direction, const SlotList& affectedSlots, float delay);
    /// Raises the counts of the counted pieces in the slots, the nearer first.
    static void Apply(const Ref<Slot>& startingSlot, const SlotList& affectedSlots);

    bool ShouldDestroy() const override;
    void StartAnimation() override {}
    void Destroy() override {}

private:
    static Routine PlaySound();
    static Routine Fire(Ptr<BoardAnimationCannon> animation, Ref<Slot> slot, Vec3 destination, float angle,
                        SlotList affectedSlots, float delay);

    Ref<BlasterController> _blasterControl;
};

} // namespace velmora
