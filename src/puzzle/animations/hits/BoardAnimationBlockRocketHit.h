#pragma once

#include "puzzle/animations/hits/BlockStandIn.h"

namespace velmora {

/// A block that glows while a rocket flies at it, and bursts when the rocket arrives.
class BoardAnimationBlockRocketHit : public BlockStandIn {
public:
    static Ref<BoardAnimationBlockRocketHit> CreateAndRegister(const Ref<Slot>& targetSlot);

    void TriggerHit() { _hit = true; }

private:
    Routine Run() override;

    bool _hit = false;
};

} // namespace velmora
