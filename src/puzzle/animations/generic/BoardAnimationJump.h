#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

/// A stand-in for a piece that hops into a slot.
// TODO(board-animations): the animation itself.
class BoardAnimationJump : public Object {
public:
    void RequestDestroy() {}
};

} // namespace velmora
