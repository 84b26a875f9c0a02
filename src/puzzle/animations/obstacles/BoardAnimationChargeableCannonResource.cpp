/*
 * Builds the flight that takes a coloured piece from the point where it was collected to a
 * cannon's view on the board. `Create` only sets the flight up; the delay, the flying and the
 * landing run in `ObstaclePickupFlight`.
 */
#include "puzzle/animations/obstacles/BoardAnimationChargeableCannonResource.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/tiles/active/TilePropertyChargeableCannon.h"

namespace velmora {

namespace {

constexpr float kFlightSeconds = 0.8f;

} // namespace

Ptr<IBoardAnimation> BoardAnimationChargeableCannonResource::Create(Vec3 startPosition,
                                                                    const Ptr<TilePropertyChargeableCannon>& cannon,
                                                                    TileColor color, float delay,
                                                                    const Action<>& completionHandler) {
    const Ref<GameObject> cannonView = cannon ? cannon->ViewObject() : nullptr;
    // With no cannon, or one without a view, there is no target. The completion still runs, at
    // once, and the caller gets null.
    if (!cannonView) {
        completionHandler.InvokeIfSet();
        return nullptr;
    }
    const auto flight =
        CreateCarrier<BoardAnimationChargeableCannonResource>("BoardAnimationChargeableCannonResource", startPosition);
    flight->Aim(AnyResourceView(), delay, completionHandler);
    const Vec3 cannonPosition = cannonView->GetTransform()->Position();
    flight->AimAtObstacle(cannonPosition, color, kFlightSeconds);
    // Built from the cannon's own position, so that flights to the same cannon share one group.
    flight->_landingGroup = Format("cannon {0},{1}", cannonPosition.x, cannonPosition.y);
    return flight;
}

} // namespace velmora
