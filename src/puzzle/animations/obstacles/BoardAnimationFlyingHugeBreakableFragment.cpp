/*
 * Flies the picture of a freed item from the board to its place in the HUD. `Create` aims the
 * flight without a delay and loads it with the item, and `Run` asks for a picture, dresses it,
 * flies it and lands.
 */
#include "puzzle/animations/obstacles/BoardAnimationFlyingHugeBreakableFragment.h"

#include "engine/canvas/Image.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

namespace {

constexpr float kFlightSeconds = 1;
/// In the Collapse family a flight takes a second for this distance, and never longer.
constexpr float kCollapseFullDistance = 16;

} // namespace

Ref<BoardAnimationFlyingHugeBreakableFragment>
BoardAnimationFlyingHugeBreakableFragment::Create(const Ptr<RecipeItemMessage>& item, const Ptr<Sprite>& sprite,
                                                  Vec3 startPosition, const Ref<RectTransform>& resourceView,
                                                  const Action<>& completionHandler) {
    const auto flight = CreateCarrier<BoardAnimationFlyingHugeBreakableFragment>(
        "BoardAnimationFlyingHugeBreakableFragment", startPosition);
    flight->Aim(resourceView, 0, completionHandler);
    flight->Carry(*item);
    flight->_sprite = sprite;
    return flight;
}

float BoardAnimationFlyingHugeBreakableFragment::AnimationDuration() const {
    if (!PuzzleConfig::IsCollapse()) {
        return kFlightSeconds;
    }
    // In Collapse, a distance of 8 takes 0.5 seconds, and 16 or more takes the full second.
    return std::min(kFlightSeconds, Distance() / kCollapseFullDistance);
}

Routine BoardAnimationFlyingHugeBreakableFragment::Run() {
    co_yield RequestPicture(FlyingPicture::kTileTemplate);
    if (CanFly()) {
        // The sprite is optional: without one, the picture keeps the look it came with.
        if (_sprite) {
            _picture->GetImage()->SetSprite(_sprite);
        }
        _picture->Show(_resourceView, PictureSize());
        _picture->BringToFront();
        co_yield FlyAlongCurve(AnimationDuration(), &Swell);
    }
    // Outside the check, so that a flight without a picture still lands.
    Land();
}

} // namespace velmora
