/*
 * Creates an Arctic rocket, flies it along a curve to a slot and deals its hit there. Create fills
 * in the fields, then Run waits for LaunchRocket, plays the flight frame by frame and calls Impact
 * if there is still a target. The flight talks to whoever steers it through two flags:
 * RetargetingRequested asks for a better target, and CanUpdateTarget turns false when the landing
 * starts. InvalidateCurrentTarget, SetNewTarget and RestoreOldTarget swap the target in mid-air,
 * and a changed end point makes PrepareFlightCurve start a fresh curve from where the rocket is.
 */
#include "puzzle/animations/arctic/BoardAnimationArcticRocket.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/arctic/ComboLook.h"
#include "puzzle/animations/rockets/SlotToSlotFlight.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/GameController.h"
#include "puzzle/slots/SlotPropertyWall.h"
#include "puzzle/specials/DelayedHits.h"
#include "puzzle/specials/SpecialTileArcticRocket.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

namespace {

/// Degrees by which the start may stray from a right angle to the target.
constexpr float kFlightAngleRange = 30;
constexpr float kFlightCurveMagnitude = 0.2f;
/// A flight shorter than this swings out further, by so much for each unit.
constexpr float kShortFlight = 5;
constexpr float kShortFlightBend = 0.15f;
/// How far ahead the start must stay on the screen.
constexpr float kLookAhead = 5;

constexpr float kFlightSpeed = 12;
constexpr float kLandingFlightSpeed = 2.5f;
constexpr float kFlightAccelerationSpeed = 2.5f;
// Measured as the distance that remains on the curve.
constexpr float kLandingDistance = 1;
constexpr float kRetargetingShare = 0.3f;

// Viewport coordinates run from 0 to 1 across the screen. Without a camera the point becomes (0,
// 0), which counts as on the screen.
bool IsOnScreen(Vec3 point) {
    const Ref<Camera> camera = GameController::Instance().MainCamera();
    const Vec3 seen = camera ? camera->WorldToViewportPoint(point) : Vec3(0);
    return seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

} // namespace

Ref<BoardAnimationArcticRocket> BoardAnimationArcticRocket::Create(const Ref<Slot>& activatingSlot,
                                                                   const Ref<Slot>& destinationSlot, int targetPriority,
                                                                   LaunchType launchType,
                                                                   SpecialTileType carriedSpecialTileType,
                                                                   IntVector2 swapDirection, bool reverseSwap) {
    SlotToSlotFlight::PlayLaunchSound();
    // The swap direction alone tells a combination from a plain launch, and picks the template
    // that DressForCombo can dress.
    const bool isCombo = swapDirection != IntVector2::Zero();
    const char* path = isCombo ? "puzzle/game_pieces/arctic/rocket/arctic_rocket_flying_combo"
                               : "puzzle/game_pieces/arctic/rocket/arctic_rocket_flying";
    const auto rocket = InstantiateAt(path, activatingSlot->WorldPosition())->GetComponent<Self>();
    rocket->GetGameObject()->SetName(
        Concat("Rocket_", activatingSlot->ObjectName(), "_", destinationSlot->ObjectName()));
    rocket->ActivatingSlot = activatingSlot;
    rocket->TargetSlot = destinationSlot;
    rocket->TargetPriority = targetPriority;
    rocket->CarriedSpecialTileType = carriedSpecialTileType;
    // Taken now, since the slot may hold another tile or none by the time Impact names the tile
    // behind the hit.
    rocket->_activatingTile = activatingSlot->GetTile();
    rocket->_endPosition = destinationSlot->GetRocketDestination();
    rocket->_launchType = launchType;
    if (isCombo) {
        rocket->DressForCombo(swapDirection, reverseSwap);
    }

    // Returns before the launch effects, which would otherwise show twice. Run turns the renderers
    // on again at the launch.
    if (launchType == LaunchType::Hidden) {
        rocket->SetVisible(false);
        return rocket;
    }
    activatingSlot->PlaySpecificEffect("puzzle/game_pieces/arctic/rocket/RocketPlaneTrigger");
    if (launchType == LaunchType::Normal) {
        activatingSlot->PlaySpecificEffect("puzzle/game_pieces/arctic/rocket/RocketPlaneTriggerBurst");
    }
    return rocket;
}

void BoardAnimationArcticRocket::DressForCombo(IntVector2 swapDirection, bool reverseSwap) {
    // A rocket that carries a bomb and was swapped upwards, not in reverse, loads
    // "rocket_plane_merge_up_combo". Without a carried special the first word is "rocket".
    _animator->LoadController(Format("puzzle/game_pieces/arctic/rocket/rocket_{0}_merge_{1}_{2}",
                                     CarriedSpecialTileType != SpecialTileType::None ? "plane" : "rocket",
                                     DirectionWord(swapDirection), reverseSwap ? "plane" : "combo"));
    CarriedObjects{_bombObject, _columnBlasterObject, _rowBlasterObject, nullptr}.Show(CarriedSpecialTileType);
}

// Switches the renderers and leaves the objects active, so that Run can go on waiting for the
// launch.
void BoardAnimationArcticRocket::SetVisible(bool visible) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(true)) {
        renderer->SetEnabled(visible);
    }
}

// Must come before the flight starts, because AnimateFlying looks at the flag once. The length of
// the direction does not matter, as PrepareFlightCurve normalizes it.
void BoardAnimationArcticRocket::PreSetCurrentDirection(Vec3 direction) {
    _currentDirection = direction;
    _skipRandomDirection = true;
}

// Leaves _endPosition alone, so the rocket keeps flying to the old place meanwhile. If it arrives
// while TargetSlot is still null, Run skips the impact.
void BoardAnimationArcticRocket::InvalidateCurrentTarget() {
    _oldTargetSlot = std::exchange(TargetSlot, nullptr);
    _oldTargetPriority = std::exchange(TargetPriority, 0);
}

void BoardAnimationArcticRocket::SetNewTarget(const Ref<Slot>& newTargetSlot, int newTargetPriority) {
    // After InvalidateCurrentTarget this stores null as the old target, so RestoreOldTarget can no
    // longer bring back the one before.
    _oldTargetSlot = std::exchange(TargetSlot, newTargetSlot);
    _oldTargetPriority = std::exchange(TargetPriority, newTargetPriority);
    _endPosition = newTargetSlot->WorldPosition();
    RetargetingRequested = false;
    // Before the flight there is no curve, and AnimateFlying will build one from the new end. In
    // flight, an unchanged end keeps the present curve and the distance covered on it.
    if (_flightCurve && _flightCurve->End() != _endPosition) {
        PrepareFlightCurve();
    }
}

// Needs no new curve, since the end point was not touched when the target was set aside.
void BoardAnimationArcticRocket::RestoreOldTarget() {
    TargetSlot = std::exchange(_oldTargetSlot, nullptr);
    TargetPriority = std::exchange(_oldTargetPriority, 0);
    RetargetingRequested = false;
}

Routine BoardAnimationArcticRocket::Run() {
    co_yield WaitUntil([this] { return _rocketLaunched; });
    if (_launchType == LaunchType::Hidden) {
        SetVisible(true);
    }
    co_yield AnimateFlying();
    if (TargetSlot) {
        Impact();
    }
    Done = true;
}

Routine BoardAnimationArcticRocket::AnimateFlying() {
    if (!_skipRandomDirection) {
        _currentDirection =
            GenerateRandomPerpendicularDirection(GetTransform()->Position(), _endPosition, kFlightAngleRange);
    }
    PrepareFlightCurve();
    // Starts from rest and closes part of the gap to the goal in each frame. At 60 frames a second
    // the first step is 12 * 2.5 / 60 = 0.5.
    float speed = 0;
    bool askedForRetargeting = false;
    do {
        const float goalSpeed = CanUpdateTarget ? kFlightSpeed : kLandingFlightSpeed;
        speed = Lerp(speed, goalSpeed, Time::DeltaTime() * kFlightAccelerationSpeed);
        _distanceTraveled += Time::DeltaTime() * speed;
        float remaining = 0;
        _flightCurve->Apply(_distanceTraveled, *GetTransform(), _currentDirection, remaining);
        // Tested before the retargeting below, so a rocket that is already close lands without
        // asking. Clearing CanUpdateTarget also lowers the goal speed and keeps the trigger from
        // firing again.
        if (CanUpdateTarget && remaining <= kLandingDistance) {
            _animator->SetTrigger("Land");
            CanUpdateTarget = false;
        } else if (CanUpdateTarget && !askedForRetargeting &&
                   _distanceTraveled > kRetargetingShare * _flightCurve->Length()) {
            // On a curve 10 long this happens just past 3. The local flag is needed because a new
            // curve sets the distance back to 0, which would otherwise lead to a second request.
            RetargetingRequested = true;
            askedForRetargeting = true;
        }
        // The target may change during this wait, so the loop reads the curve and its length anew
        // afterwards.
        co_yield NextFrame();
    } while (_distanceTraveled < _flightCurve->Length());
}

Vec3 BoardAnimationArcticRocket::GenerateRandomPerpendicularDirection(Vec3 start, Vec3 end, float randomAngleMax) {
    const Vec3 ahead = Normalized(end - start);
    // A coin toss picks the left or the right of the line to the target.
    Vec3 side = QuarterTurn({ahead.x, ahead.y, 0}) * (Random::Shared().Next(2) == 1 ? -1.f : 1.f);
    // Looks a few units out on the chosen side and takes the opposite one if that leaves the
    // screen. The opposite side is not tested.
    if (!IsOnScreen(start + side * kLookAhead)) {
        side = -side;
    }
    // With a range of 30 the start ends up between 60 and 120 degrees from the line to the target.
    return AngleAxis(Random::Shared().Range(-randomAngleMax, randomAngleMax), kForward) * side;
}

void BoardAnimationArcticRocket::PrepareFlightCurve() {
    const Vec3 position = GetTransform()->Position();
    // A target 3 away falls 2 short of kShortFlight, so the first magnitude is (2 * 0.15 + 1) *
    // 0.2 = 0.26. From 5 upwards it stays 0.2.
    const float shortfall = std::max(0.f, kShortFlight - glm::distance(position, _endPosition));
    _flightCurve.emplace(GameController::Instance().MainCamera(), position, _endPosition, Normalized(_currentDirection),
                         (shortfall * kShortFlightBend + 1) * kFlightCurveMagnitude, kFlightCurveMagnitude);
    // Distance is counted along the current curve, so it must restart with each new one.
    _distanceTraveled = 0;
}

// Needs a TargetSlot, which Run checks. A carried special replaces the rocket's own hit: it is
// made on the spot and applied to the target, and the hits on the tile and the walls are left out.
void BoardAnimationArcticRocket::Impact() {
    if (CarriedSpecialTileType == SpecialTileType::None) {
        SlotToSlotFlight::PlayHitSound();
        const DelayedHits hits{_activatingTile, SpecialTileType::Rocket};
        hits.Hit(TargetSlot, Time::Now(), Time::Now() + SpecialTileArcticRocket::kImpactRefillDelay);
        // Walls found through the left and lower neighbours get hits of their own, at the same
        // moment as the target.
        hits.HitWall(SlotPropertyWall::LeftNeighborWithWall(TargetSlot), Time::Now());
        hits.HitWall(SlotPropertyWall::BelowNeighborWithWall(TargetSlot), Time::Now());
    } else {
        TilePropertySpecial::Create(CarriedSpecialTileType)
            ->specialTile->Apply(TargetSlot, GameController::Instance().GetBoardController(), nullptr);
    }
    TargetSlot->PlaySpecificEffect("puzzle/game_pieces/arctic/rocket/RocketPlaneHit");
}

// The carried objects are optional because the plain template has no use for them. Run does not
// get past its first wait until LaunchRocket is called through this table.
DESCRIBE(BoardAnimationArcticRocket) {
    FIELD(_animator);
    OPTIONAL_FIELD(_bombObject);
    OPTIONAL_FIELD(_columnBlasterObject);
    OPTIONAL_FIELD(_rowBlasterObject);
    HANDLER(LaunchRocket);
}

} // namespace velmora
