#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

/// The explosion of a bomb in the Avalanche ruleset.
// TODO(board-animations): the animation itself.
class BoardAnimationAvalancheBomb {
public:
    static BoardAnimations Create(const Ref<Slot>&) { return {}; }
};

} // namespace velmora
