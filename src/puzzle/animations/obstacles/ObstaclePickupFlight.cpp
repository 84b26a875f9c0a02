/*
 * Shared flight for pieces that land on an obstacle of the board. `AimAtObstacle` replaces the HUD
 * target with a board position and sets the sound, the haptic and the carried piece; `Run` then
 * waits, flies and lands.
 */
#include "puzzle/animations/obstacles/ObstaclePickupFlight.h"

#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

namespace {

constexpr float kCollapseSecondsPerUnit = 0.0625f;
constexpr Vec2 kPictureSize{64, 64};

} // namespace

void ObstaclePickupFlight::AimAtObstacle(Vec3 target, TileColor color, float flightSeconds) {
    _endPosition = Vec3(Vec2(target), 0);
    _hitsResourceView = false;
    _landingSound = "sound/sfx/sfx_lock_collected/sfx_lock_collected.wav";
    _landingHaptic = "lock_collected";
    _flightSeconds = flightSeconds;
    Carry(*RecipeItemMessage::ForTile(TilePropertyType::Colored, color));
}

float ObstaclePickupFlight::AnimationDuration() const {
    // Collapse ignores `_flightSeconds` and goes by distance with no upper limit: 8 units take 0.5
    // seconds and 32 take 2.
    return PuzzleConfig::IsCollapse() ? Distance() * kCollapseSecondsPerUnit : _flightSeconds;
}

Routine ObstaclePickupFlight::Run() {
    co_yield WaitForSeconds(_delay);
    co_yield RequestPicture(FlyingPicture::kTileTemplate);
    if (CanFly()) {
        _picture->Show(_resourceView, kPictureSize);
        co_yield FlyAlongCurve(AnimationDuration(), &Swell);
    }
    // Reached with or without a picture.
    Land();
}

} // namespace velmora
