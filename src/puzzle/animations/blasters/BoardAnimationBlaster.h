#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

NAMED_ENUM(BlasterAnimationType, Column, Row, Cross, Diagonals);

/// The beams of a blaster.
// TODO(board-animations): the animation itself.
class BoardAnimationBlaster {
public:
    /// Seconds that a beam takes to cross one cell.
    static constexpr float animationDistanceDelay = 0.05f;

    static BoardAnimations Create(const Ref<Slot>& /*originSlot*/, const std::array<Vec3, 4>& /*endPoints*/,
                                  BlasterAnimationType, float /*delay*/) {
        return {};
    }
};

} // namespace velmora
