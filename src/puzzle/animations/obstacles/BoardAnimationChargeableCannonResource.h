#pragma once

#include "puzzle/animations/obstacles/ObstaclePickupFlight.h"

namespace velmora {

class TilePropertyChargeableCannon;

/// The flight of a collected piece into a chargeable cannon of its colour. The cannon's charge has already dropped;
/// the completion shows the piece arriving. Each cannon shows one landing effect at a time.
class BoardAnimationChargeableCannonResource : public ObstaclePickupFlight {
public:
    static Ptr<IBoardAnimation> Create(Vec3 startPosition, const Ptr<TilePropertyChargeableCannon>& cannon,
                                       TileColor color, float delay, const Action<>& completionHandler);

private:
    std::string_view LandingGroup() const override { return _landingGroup; }

    std::string _landingGroup;
};

} // namespace velmora
