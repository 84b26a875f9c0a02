#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

class ChainLock;

/// The flight of a collected piece to a lock.
// TODO(obstacles): the animation itself.
class BoardAnimationLockResource {
public:
    static Ptr<IBoardAnimation> Create(Vec3 /*start*/, const Ref<ChainLock>&, float /*delay*/,
                                       const Action<>& completion) {
        completion();
        return nullptr;
    }
};

} // namespace velmora
