#include "puzzle/animations/obstacles/BoardAnimationLockResource.h"

#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/ChainLock.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

namespace {

constexpr float kCollapseSecondsPerUnit = 0.0625f;
constexpr float kFlightSeconds = 1;
constexpr Vec2 kPictureSize{64, 64};

} // namespace

Ptr<IBoardAnimation> BoardAnimationLockResource::Create(Vec3 startPosition, const Ref<ChainLock>& lock, float delay,
                                                        const Action<>& completionHandler) {
    if (!lock) {
        completionHandler.InvokeIfSet();
        return nullptr;
    }
    const auto flight = CreateCarrier<BoardAnimationLockResource>("BoardAnimationLockResource", startPosition);
    const Action<> shakeLock = [lock, completionHandler] {
        if (lock) {
            lock->TriggerHit(completionHandler);
        } else {
            completionHandler.InvokeIfSet();
        }
    };
    flight->Aim(AnyResourceView(), delay, shakeLock);
    flight->_endPosition = Vec3(Vec2(lock->GetTransform()->Position()), 0);
    flight->_chainLock = lock;
    flight->_hitsResourceView = false;
    flight->_landingSound = "sound/sfx/sfx_lock_collected/sfx_lock_collected.wav";
    flight->_landingHaptic = "lock_collected";
    flight->Carry(*RecipeItemMessage::ForTile(TilePropertyType::Colored, lock->GetColor()));
    return flight;
}

float BoardAnimationLockResource::AnimationDuration() const {
    return PuzzleConfig::IsCollapse() ? Distance() * kCollapseSecondsPerUnit : kFlightSeconds;
}

Routine BoardAnimationLockResource::Run() {
    co_yield WaitForSeconds(_delay);
    co_yield RequestPicture(FlyingPicture::kTileTemplate);
    if (CanFly()) {
        _picture->Show(_resourceView, kPictureSize);
        co_yield FlyAlongCurve(AnimationDuration(), &Swell);
    }
    // Without a picture the piece still reaches the lock, so that the lock can open.
    Land();
}

} // namespace velmora
