#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

/// The burst of a matched block in the Collapse family.
// TODO(board-animations): the animation itself.
class BoardAnimationBlockMatch {
public:
    static void CreateAndRegister(const Ref<Slot>& /*targetSlot*/, float /*delay*/) {}
};

} // namespace velmora
