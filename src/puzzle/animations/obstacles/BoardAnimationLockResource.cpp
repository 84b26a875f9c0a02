#include "puzzle/animations/obstacles/BoardAnimationLockResource.h"

#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/ChainLock.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"

namespace velmora {

namespace {

constexpr float kCollapseSecondsPerUnit = 0.0625f;

/// The flying picture rides under the goal panel's first view, as every piece's picture does.
Ref<RectTransform> FirstGoalView() {
    const auto& views = GameController::Instance().Game().recipeIngredientViews;
    return views.empty() ? nullptr : views.begin()->second;
}

} // namespace

Ref<BoardAnimationLockResource> BoardAnimationLockResource::Create(Vec3 start, const Ref<ChainLock>& lock, float delay,
                                                                   const Action<>& completion) {
    const auto flight = CreateCarrier<BoardAnimationLockResource>("BoardAnimationLockResource", start);
    const Action<> shakeLock = [lock, completion] {
        if (lock) {
            lock->TriggerHit(completion);
        } else {
            completion.InvokeIfSet();
        }
    };
    flight->Aim(FirstGoalView(), delay, shakeLock);
    flight->_hitsResourceView = false;
    if (lock) {
        const Vec3 end = lock->GetTransform()->Position();
        flight->_endPosition = {end.x, end.y, 0};
        flight->Carry(*RecipeItemMessage::ForTile(TilePropertyType::Colored, lock->GetColor()));
    }
    return flight;
}

float BoardAnimationLockResource::AnimationDuration() const {
    return PuzzleConfig::IsCollapse() ? Distance() * kCollapseSecondsPerUnit : kFlightTime;
}

Routine BoardAnimationLockResource::Run() {
    co_yield WaitForSeconds(_delay);
    co_yield RequestPicture(FlyingPicture::kTileTemplate);
    if (CanFly()) {
        _picture->Show(_resourceView, Vec2(kPictureSide));
        co_yield FlyAlongCurve(AnimationDuration(), &Swell);
        PlayBoardSound("sound/sfx/sfx_lock_collected/sfx_lock_collected.wav", "lock_collected");
    }
    Land();
}

} // namespace velmora
