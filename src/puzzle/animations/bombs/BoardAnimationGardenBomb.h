#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

/// The explosion of a bomb in the Garden ruleset.
// TODO(board-animations): the animation itself.
class BoardAnimationGardenBomb {
public:
    static BoardAnimations Create(const Ref<Slot>&, float /*delay*/, bool /*screenShake*/) { return {}; }
};

} // namespace velmora
