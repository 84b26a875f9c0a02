#include "puzzle/animations/obstacles/BoardAnimationChargeableCannonResource.h"

#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/tiles/TilePropertyChargeableCannon.h"

namespace velmora {

namespace {

constexpr float kCollapseSecondsPerUnit = 0.0625f;
constexpr Vec3 kPictureSize{64, 64, 64};

/// The flights borrow the first goal counter's canvas to draw on.
Ref<RectTransform> FirstGoalView() {
    const auto& views = GameController::Instance().Game().recipeIngredientViews;
    return views.empty() ? nullptr : views.begin()->second;
}

} // namespace

Ptr<IBoardAnimation> BoardAnimationChargeableCannonResource::Create(Vec3 start,
                                                                    const Ptr<TilePropertyChargeableCannon>& cannon,
                                                                    TileColor color, float delay,
                                                                    const Action<>& completion) {
    const auto flight = CreateCarrier<BoardAnimationChargeableCannonResource>("BoardAnimationChargeableCannonResource",
                                                                              start);
    flight->Aim(FirstGoalView(), delay, completion);
    flight->_endPosition = Vec3(Vec2(cannon->Position()), 0);
    const Vec3 target = flight->_endPosition;
    flight->_landingGroup = Format("cannon {0} {1}", target.x, target.y);
    const auto item = RecipeItemMessage::ForTile(TilePropertyType::Colored);
    item->color = color;
    flight->Carry(*item);
    return flight;
}

float BoardAnimationChargeableCannonResource::AnimationDuration() const {
    return PuzzleConfig::IsCollapse() ? Distance() * kCollapseSecondsPerUnit : kDuration;
}

Routine BoardAnimationChargeableCannonResource::Run() {
    co_yield WaitForSeconds(_delay);
    co_yield RequestPicture(FlyingPicture::kTileTemplate);
    // Without a picture the piece still reaches the can, so that its count comes down.
    if (CanFly()) {
        _picture->Show(_resourceView, Vec2(kPictureSize));
        co_yield FlyAlongCurve(AnimationDuration(), &Swell);
        PlayBoardSound(kLandingSound, "lock_collected");
    }
    Land();
}

} // namespace velmora
