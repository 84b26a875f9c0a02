/*
 * Flies a small rocket along a computed arc and sets off the hit on its target. `Create` fixes the
 * end points and the duration and registers the target's animation; `StartAnimation` runs `Fly`,
 * which steps a position with a depth of its own and shows it flattened onto the board. The start
 * delay must be set before `StartAnimation`, since `Fly` reads it first.
 */
#include "puzzle/animations/rockets/BoardAnimationChargingRainbowRocket.h"

#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/hits/BoardAnimationBlockRocketHit.h"
#include "puzzle/board/Slot.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr float kSmallestDistance = 0.00001f;
/// Over the pieces, under the bursts.
constexpr float kAboveTheBoard = -1.5f;
/// The look of 0.3 - depth / 6 at the board's scale: about four fifths of a cell on landing.
constexpr float kSizeOnBoard = 0.18f;

Vec3 OnBoard(Vec3 point) {
    return {point.x, point.y, kAboveTheBoard};
}

} // namespace

Ref<BoardAnimationChargingRainbowRocket>
BoardAnimationChargingRainbowRocket::Create(Vec3 startPosition, const Ref<Slot>& destinationSlot, bool startIsUiCoords) {
    const auto rocket = CreateCarrier<BoardAnimationChargingRainbowRocket>("RainbowRocketAnchor");
    rocket->_startPosition = startIsUiCoords ? Vec3(startPosition.x, startPosition.y, 0) : Vec3(Vec2(startPosition), 0);
    rocket->GetTransform()->SetPosition(OnBoard(rocket->_startPosition));
    rocket->_endPosition = destinationSlot->WorldPosition();
    rocket->_endPosition.z = -kDepth;
    // The depth counts towards the distance: even a target right at the start point is 25 units
    // away, which takes 25 / 12, or about 2.1 seconds.
    rocket->_animationDuration = glm::distance(rocket->_startPosition, rocket->_endPosition) / SpeedFactor;
    rocket->_targetAnimation = BoardAnimationBlockRocketHit::CreateAndRegister(destinationSlot);
    return rocket;
}

void BoardAnimationChargingRainbowRocket::StartAnimation() {
    _flyComplete = false;
    StartCoroutine(Fly());
}

void BoardAnimationChargingRainbowRocket::Destroy() {
    // Qualified, because this method's own name hides the free function.
    velmora::Destroy(GetGameObject());
}

Routine BoardAnimationChargingRainbowRocket::Fly() {
    co_yield WaitForSeconds(_startDelay);
    PrefabLoader::InstantiateOnObject(GetGameObject(), kTemplate);
    Vec3 position = _startPosition;
    // Kept above zero, because the acceleration below divides by it.
    const float duration = std::max(_animationDuration, kSmallestDistance);
    const Vec3 toEnd = _endPosition - position;
    const Vec3 heading = glm::length(toEnd) > kSmallestDistance ? glm::normalize(toEnd) : Vec3(0);
    // The rocket heads straight for the end, with an extra push of 12 up and 12 toward the viewer.
    // The acceleration turns that push round by the end of the flight: over 2 seconds it falls by
    // 12 a second, from 12 to -12, and so adds up to no offset.
    Vec3 velocity = SpeedFactor * heading + Vec3(0, SpeedFactor, -SpeedFactor);
    const Vec3 acceleration(0, 2 * SpeedFactor / duration, -2 * SpeedFactor / duration);

    Ref<Renderer> streak = GetComponentInChildren<MeshRenderer>(true);
    if (!streak) {
        streak = GetComponentInChildren<TrailRenderer>(true);
    }
    // The streak stays hidden for the first frame and comes on just before the rocket moves.
    if (streak) {
        streak->SetEnabled(false);
    }
    co_yield NextFrame();
    if (streak) {
        streak->SetEnabled(true);
    }
    for (float elapsed = 0; elapsed < duration;) {
        const float step = Time::DeltaTime();
        elapsed += step;
        position += velocity * step;
        GetTransform()->SetPosition(OnBoard(position));
        GetTransform()->SetAngle(glm::degrees(std::atan2(velocity.y, velocity.x)));
        // At depth 0 the scale is 0.18 * 0.3, or 0.054; at the final depth of -25 it is about 0.8.
        GetTransform()->SetLocalScale(Vec3(kSizeOnBoard * (0.3f - position.z / 6)));
        velocity -= acceleration * step;
        co_yield NextFrame();
    }
    // Frame-sized steps seldom finish exactly on the target, so the last position is set outright.
    GetTransform()->SetPosition(OnBoard(_endPosition));
    if (_targetAnimation) {
        _targetAnimation->TriggerHit();
    }
    // Set last: `ShouldDestroy` returns this flag, and the hit must be triggered before the rocket
    // may be removed.
    _flyComplete = true;
}

DESCRIBE(BoardAnimationChargingRainbowRocket) {}

} // namespace velmora
