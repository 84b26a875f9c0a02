#pragma once

#include "puzzle/animations/flights/HudFlight.h"

namespace velmora {

/// The flight of a collected piece to the obstacle on the board that counts it, not to the goals' panel. Without a
/// picture to fly, the piece still lands, so that the obstacle counts it all the same.
class ObstaclePickupFlight : public HudFlight {
public:
    float AnimationDuration() const;

protected:
    /// After `Aim`: lands on `target` with the pickup's sound, carrying a piece of `color`, in `flightSeconds`.
    void AimAtObstacle(Vec3 target, TileColor color, float flightSeconds);

private:
    Routine Run() override;

    float _flightSeconds = 1;
};

} // namespace velmora
