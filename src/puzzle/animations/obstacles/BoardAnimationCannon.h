#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

/// A cannon's shot, which raises the counts of the tiles in its way.
// TODO(obstacles): the animation itself.
class BoardAnimationCannon {
public:
    static Ptr<IBoardAnimation> Create(const Ref<Slot>& /*originSlot*/, const std::array<Vec3, 4>& /*endPoints*/,
                                       CannonDirection, const SlotList& /*affectedSlots*/, float /*delay*/) {
        return nullptr;
    }
};

} // namespace velmora
