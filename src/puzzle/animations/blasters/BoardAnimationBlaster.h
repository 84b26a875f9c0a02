#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

class BlasterController;

NAMED_ENUM(BlasterAnimationType, Column, Row, Cross, Diagonals);

/// The beams and the sound of a blaster. They play on the slot from the moment of creation, and damage nothing.
class BoardAnimationBlaster : public Object, public IBoardAnimation {
public:
    static constexpr const char* SFX_BLASTER_ACTIVATE = "sound/sfx/sfx_blaster_activate/sfx_blaster_activate.wav";
    static constexpr const char* SFX_CROSSBLASTER_ACTIVATE =
        "sound/sfx/sfx_piece_crossblaster_activate/sfx_piece_crossblaster_activate.wav";
    /// How long the slots that were hit stay empty.
    static constexpr float kArcticBlasterRefillDelay = 1;
    static constexpr float kAvalancheBlasterRefillDelay = 1;
    /// Seconds that a beam takes to cross one cell.
    static constexpr float animationDistanceDelay = 0.05f;

    /// Seconds until the beam reaches a cell so far away.
    static float ArcticBlasterImpactDelay(float distance);
    static float AvalancheBlasterImpactDelay(float distance);

    /// What the ruleset shows of a blaster, which may be nothing. A row's arms fly to the first two targets, and a
    /// column's to the last two.
    static BoardAnimations Create(const Ref<Slot>& startingSlot, const std::array<Vec3, 4>& targets,
                                  BlasterAnimationType type, float delay);
    /// One arm.
    static Ptr<BoardAnimationBlaster> Create(const Ref<Slot>& startingSlot, Vec3 destinationPosition, float delay);
    static Ptr<BoardAnimationBlaster> CreateGarden(const Ref<Slot>& startingSlot, BlasterAnimationType type,
                                                   float delay);
    static Ptr<BoardAnimationBlaster> CreateArctic(const Ref<Slot>& startingSlot, BlasterAnimationType type,
                                                   float delay);
    static Ptr<BoardAnimationBlaster> CreateAvalanche(const Ref<Slot>& startingSlot, BlasterAnimationType type,
                                                      float delay);

    bool ShouldDestroy() const override;
    void StartAnimation() override {}
    void Destroy() override {}

private:
    static Ptr<BoardAnimationBlaster> CreatePiece(const Ref<Slot>& slot, const std::string& piece,
                                                  const std::string& triggerEffect, float delay);

    Ref<BlasterController> _blasterControl;
    Ref<GameObject> _loadedObject;
    bool _creationPending = false;
};

} // namespace velmora
