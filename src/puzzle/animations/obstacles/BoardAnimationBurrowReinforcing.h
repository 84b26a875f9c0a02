#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// Moles settling in: earth puffs up around each molehill before the heaps appear.
class BoardAnimationBurrowReinforcing : public BoardAnimationBasic {
public:
    static constexpr const char* kPuffPath = "puzzle/particles_new/pfx_prefabs/ReinforcingBurrow";
    static constexpr const char* kSfxReinforcing = "sound/sfx/sfx_critter_reinforcing/sfx_critter_reinforcing.wav";
    static constexpr float kDuration = 1.2f;

    static Ref<BoardAnimationBurrowReinforcing> Create(const SlotList& burrowSlots);

private:
    Routine Run() override;
};

} // namespace velmora
