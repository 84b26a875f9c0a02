#pragma once

#include "puzzle/animations/obstacles/ObstaclePickupFlight.h"

namespace velmora {

class ChainLock;

/// The flight of a collected piece to the lock of its colour, which shakes when it lands. The lock counts the piece at
/// the end of the shake, at once when it cannot shake, and also when there is nothing to fly.
class BoardAnimationLockResource : public ObstaclePickupFlight {
public:
    static Ptr<IBoardAnimation> Create(Vec3 startPosition, const Ref<ChainLock>& lock, float delay,
                                       const Action<>& completionHandler);

private:
    std::string_view LandingGroup() const override { return "lock"; }

    Ref<ChainLock> _chainLock;
};

} // namespace velmora
