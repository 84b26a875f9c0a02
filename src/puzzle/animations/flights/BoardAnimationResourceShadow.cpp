/*
 * Moves a shadow in a straight line to the counter, shrinking it towards the middle of the way and
 * letting it grow again. The caller gives the duration, so that it can match the flight of the
 * item above.
 */
#include "puzzle/animations/flights/BoardAnimationResourceShadow.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/goals/RecipeItemImages.h"

namespace velmora {

Ref<BoardAnimationResourceShadow> BoardAnimationResourceShadow::Create(const Ptr<RecipeItemMessage>& message,
                                                                       Vec3 startPosition,
                                                                       const Ref<RectTransform>& resourceView,
                                                                       float delay, float animationDuration) {
    const auto shadow = CreateCarrier<BoardAnimationResourceShadow>("FlyingRecipeObject", startPosition);
    // There is no handler to call, so the end of the shadow is not reported to anyone.
    shadow->Aim(resourceView, delay, nullptr);
    shadow->FlyingImageName = ShadowImage(*message);
    shadow->_animationDuration = animationDuration;
    return shadow;
}

Routine BoardAnimationResourceShadow::Run() {
    co_yield WaitForSeconds(_delay);
    co_yield RequestPicture(FlyingPicture::kShadowTemplate);
    if (CanFly()) {
        _picture->Show(_resourceView, PictureSize());
        co_yield OverTime(_animationDuration, [this](float progress) {
            GetTransform()->SetPosition(Lerp(_startPosition, _endPosition, progress));
            _picture->SetScale(ShadowScale(progress));
        });
    }
    // Complete and not Land, because a shadow shows no landing effect and does not make the
    // counter's view react.
    Complete();
}

} // namespace velmora
