/*
 * Flies a goal item that may cover several cells to its counter. Run waits for the delay and the
 * picture, plays an intro at full size, and then shrinks the picture to the size of the counter's
 * view along a curve. Land follows in either case, so the completion handler also runs when the
 * flight cannot take place.
 */
#include "puzzle/animations/flights/BoardAnimationCollectibleResource.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

namespace {

constexpr float kCollapseUnitsPerSecond = 10;

} // namespace

Ref<BoardAnimationCollectibleResource> BoardAnimationCollectibleResource::Create(const Ptr<RecipeItemMessage>& message,
                                                                                 Vec3 startPosition,
                                                                                 const Ref<RectTransform>& resourceView,
                                                                                 float delay, int width, int height,
                                                                                 const Action<>& completionHandler) {
    const auto flight =
        CreateCarrier<BoardAnimationCollectibleResource>("BoardAnimationCollectibleResource", startPosition);
    flight->Aim(resourceView, delay, completionHandler);
    flight->Carry(*message);
    // Sorting the sides below loses the orientation, so it is kept here. A square counts as
    // upright.
    flight->_horizontal = width > height;
    // An item 3 wide and 2 high becomes (2, 3). The lower bound of 1 keeps the landing scale from
    // dividing by zero.
    flight->_cells = glm::max(Vec2(std::min(width, height), std::max(width, height)), Vec2(1));
    return flight;
}

// With the collapse rules, 5 units take 5 / 10 = 0.5 seconds; otherwise the flight lasts one
// second at any distance.
float BoardAnimationCollectibleResource::AnimationDuration() const {
    return PuzzleConfig::IsCollapse() ? Distance() / kCollapseUnitsPerSecond : 1;
}

Routine BoardAnimationCollectibleResource::Run() {
    co_yield WaitForSeconds(_delay);
    co_yield RequestPicture("puzzle_ui/FlyingCollectibleResource");
    if (CanFly()) {
        _picture->Show(_resourceView, PictureSize() * _cells);
        _picture->BringToFront();
        const Ref<Animator> intro = _picture->GetImage()->GetComponent<Animator>();
        intro->SetBool("Horizontal", _horizontal);
        intro->SetEnabled(true);
        co_yield WaitForAnimator(intro);

        // Undoes the factor given to Show: cells of (2, 3) end at a scale of (1/2, 1/3), which is
        // exactly the view's size.
        const Vec3 landingScale{1.f / _cells, 1};
        co_yield FlyAlongCurve(AnimationDuration(),
                               [landingScale](float progress) { return Lerp(Vec3(1), landingScale, progress); });
    }
    Land();
}

} // namespace velmora
