#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

/// The explosion of a bomb in the Arctic ruleset.
// TODO(board-animations): the animation itself.
class BoardAnimationArcticBomb {
public:
    static BoardAnimations Create(const Ref<Slot>&, float /*delay*/) { return {}; }
};

} // namespace velmora
