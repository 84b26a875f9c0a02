/*
 * Builds the flight of a collected piece to a chain lock, and wraps the caller's completion so
 * that landing first sets off the lock's hit. The flying itself is done by `ObstaclePickupFlight`.
 */
#include "puzzle/animations/obstacles/BoardAnimationLockResource.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/ChainLock.h"

namespace velmora {

namespace {

constexpr float kFlightSeconds = 1;

} // namespace

Ptr<IBoardAnimation> BoardAnimationLockResource::Create(Vec3 startPosition, const Ref<ChainLock>& lock, float delay,
                                                        const Action<>& completionHandler) {
    if (!lock) {
        completionHandler.InvokeIfSet();
        return nullptr;
    }
    const auto flight = CreateCarrier<BoardAnimationLockResource>("BoardAnimationLockResource", startPosition);
    const Action<> shakeLock = [lock, completionHandler] {
        // Checked again on landing, because the lock may have gone during the flight. The
        // completion is then run directly instead of being handed to the lock.
        if (lock) {
            lock->TriggerHit(completionHandler);
        } else {
            completionHandler.InvokeIfSet();
        }
    };
    flight->Aim(AnyResourceView(), delay, shakeLock);
    flight->AimAtObstacle(lock->GetTransform()->Position(), lock->GetColor(), kFlightSeconds);
    flight->_chainLock = lock;
    return flight;
}

} // namespace velmora
