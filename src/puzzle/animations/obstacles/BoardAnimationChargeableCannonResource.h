#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

class TilePropertyChargeableCannon;

/// The flight of a collected piece to a cannon.
// TODO(obstacles): the animation itself.
class BoardAnimationChargeableCannonResource {
public:
    static Ptr<IBoardAnimation> Create(Vec3 /*start*/, const Ptr<TilePropertyChargeableCannon>&, TileColor,
                                       float /*delay*/, const Action<>& completion) {
        completion();
        return nullptr;
    }
};

} // namespace velmora
