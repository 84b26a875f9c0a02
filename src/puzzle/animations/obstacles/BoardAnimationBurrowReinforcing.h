#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// Moles settling in: earth puffs up around each molehill before the heaps appear.
class BoardAnimationBurrowReinforcing : public BoardAnimationBasic {
public:
    static constexpr const char* kPuffPath = "puzzle/particles_new/pfx_prefabs/ReinforcingBurrow";
    static constexpr float kDuration = 0.5f;

    static Ref<BoardAnimationBurrowReinforcing> Create(const SlotList& burrowSlots);

private:
    Routine Run() override;
};

} // namespace velmora
