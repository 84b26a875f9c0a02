#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

class ChainLock;

/// A lock springing open.
// TODO(obstacles): the animation itself.
class BoardAnimationLockUnlock {
public:
    static Ptr<IBoardAnimation> Create(const Ref<ChainLock>&, const Action<>& completion) {
        completion();
        return nullptr;
    }
};

} // namespace velmora
