#include "puzzle/animations/obstacles/BoardAnimationChargeableCannonResource.h"

#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TilePropertyChargeableCannon.h"

namespace velmora {

namespace {

constexpr float kCollapseSecondsPerUnit = 0.0625f;
constexpr float kFlightSeconds = 0.8f;
constexpr Vec2 kPictureSize{64, 64};

} // namespace

Ptr<IBoardAnimation> BoardAnimationChargeableCannonResource::Create(Vec3 startPosition,
                                                                    const Ptr<TilePropertyChargeableCannon>& cannon,
                                                                    TileColor color, float delay,
                                                                    const Action<>& completionHandler) {
    const Ref<GameObject> cannonView = cannon ? cannon->ViewObject() : nullptr;
    if (!cannonView) {
        completionHandler.InvokeIfSet();
        return nullptr;
    }
    const auto flight =
        CreateCarrier<BoardAnimationChargeableCannonResource>("BoardAnimationChargeableCannonResource", startPosition);
    flight->Aim(AnyResourceView(), delay, completionHandler);
    const Vec3 cannonPosition = cannonView->GetTransform()->Position();
    flight->_endPosition = Vec3(Vec2(cannonPosition), 0);
    flight->_hitsResourceView = false;
    flight->_landingSound = "sound/sfx/sfx_lock_collected/sfx_lock_collected.wav";
    flight->_landingHaptic = "lock_collected";
    flight->_landingGroup = Format("cannon {0},{1}", cannonPosition.x, cannonPosition.y);
    flight->Carry(*RecipeItemMessage::ForTile(TilePropertyType::Colored, color));
    return flight;
}

float BoardAnimationChargeableCannonResource::AnimationDuration() const {
    return PuzzleConfig::IsCollapse() ? Distance() * kCollapseSecondsPerUnit : kFlightSeconds;
}

Routine BoardAnimationChargeableCannonResource::Run() {
    co_yield WaitForSeconds(_delay);
    co_yield RequestPicture(FlyingPicture::kTileTemplate);
    if (CanFly()) {
        _picture->Show(_resourceView, kPictureSize);
        co_yield FlyAlongCurve(AnimationDuration(), &Swell);
    }
    // Without a picture the piece still reaches the cannon's count.
    Land();
}

} // namespace velmora
