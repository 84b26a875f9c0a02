#pragma once

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class Animator;
class Renderer;

/// A copy of a block that bursts in its place when told to.
class BlockStandIn : public BoardAnimationBasic {
protected:
    static Ref<GameObject> InstantiateBlock(const Slot& targetSlot, std::string name);

    /// Takes the look of the slot's tile, and joins the non-blocking animations.
    void ConfigureAndRegister(const Slot& targetSlot);
    Routine Burst();

    Ref<Renderer> _tileRenderer;

private:
    Ref<Animator> _animator;
};

} // namespace velmora
