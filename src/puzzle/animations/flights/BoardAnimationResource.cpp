/*
 * Flies a goal item along a curve to its counter, where it lands and calls the completion handler.
 * Run waits for the delay first and for the picture second, and lands even if the flight cannot
 * take place.
 */
#include "puzzle/animations/flights/BoardAnimationResource.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

namespace {

constexpr float kCollapseSecondsPerUnit = 0.0625f;

} // namespace

Ref<BoardAnimationResource> BoardAnimationResource::Create(const Ptr<RecipeItemMessage>& message, Vec3 startPosition,
                                                           const Ref<RectTransform>& resourceView, Vec3 size,
                                                           float delay, const Action<>& completionHandler) {
    const auto flight = CreateCarrier<BoardAnimationResource>("BoardAnimationResource", startPosition);
    flight->Aim(resourceView, delay, completionHandler);
    flight->Carry(*message);
    flight->_size = size;
    return flight;
}

// With the collapse rules, 8 units take 8 * 0.0625 = 0.5 seconds; otherwise the flight lasts one
// second.
float BoardAnimationResource::AnimationDuration() const {
    return PuzzleConfig::IsCollapse() ? Distance() * kCollapseSecondsPerUnit : 1;
}

Routine BoardAnimationResource::Run() {
    co_yield WaitForSeconds(_delay);
    co_yield RequestPicture(FlyingPicture::kTileTemplate);
    if (CanFly()) {
        _picture->Show(_resourceView, PictureSize(_size));
        _picture->BringToFront();
        // The picture swells to one and a half times its size half way and is back to normal on
        // landing.
        co_yield FlyAlongCurve(AnimationDuration(), &Swell);
    }
    Land();
}

} // namespace velmora
