#pragma once

#include "puzzle/animations/hits/BlockStandIn.h"

namespace velmora {

/// The burst of a matched block in the Collapse family.
class BoardAnimationBlockMatch : public BlockStandIn {
public:
    static void CreateAndRegister(const Ref<Slot>& targetSlot, float delay);

private:
    Routine Run() override;

    float _delay = 0;
};

} // namespace velmora
