/*
 * Runs motions given by a formula over a fixed time. Each StartAnimation stores its values and
 * calls Begin; from then on Update passes the elapsed share of the time to Step, and calls Finish
 * once when the time is up. The hop and the wobble read a followed tile's position afresh at each
 * step, so they keep up with a tile that moves.
 */
#include "puzzle/animations/motion/TimedMotions.h"

#include "engine/core/Time.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileBehaviour.h"

namespace velmora {

namespace {

constexpr float kFullTurn = 360;
/// Two swings.
constexpr float kWobble = 4 * kPi;

bool CanBeFollowed(const Ptr<Tile>& tile) {
    return tile && tile->GetSlot() && tile->tileBehaviour;
}

} // namespace

void TimedMotion::Begin(float animationDuration) {
    _animating = true;
    _startTime = Time::Now();
    _endTime = _startTime + animationDuration;
}

void TimedMotion::Update() {
    if (!_animating) {
        return;
    }
    // Cleared before Finish, so that runs once per Begin. With a duration of zero, Step is skipped
    // and the next Update goes straight to Finish.
    _animating = Time::Now() < _endTime;
    if (_animating) {
        Step(InverseLerp(_startTime, _endTime, Time::Now()));
    } else {
        Finish();
    }
}

void AnimationJump::StartAnimation(Vec3 endPosition, float animationDuration, bool rotate, float jumpHeight) {
    _startPosition = GetTransform()->Position();
    _endPosition = endPosition;
    _jumpHeight = jumpHeight;
    _rotationCount = rotate ? RandomSign() : 0;
    _trackingTile = nullptr;
    Begin(animationDuration);
}

void AnimationJump::StartAnimation(const Ptr<Tile>& trackingTile, float animationDuration, bool rotate,
                                   float jumpHeight) {
    const Ref<Slot> slot = trackingTile->GetSlot();
    StartAnimation(slot ? slot->WorldPosition() : trackingTile->WorldPosition(), animationDuration, rotate, jumpHeight);
    // Set after the call, because the other overload clears it.
    _trackingTile = trackingTile;
}

void AnimationJump::Step(float progress) {
    if (CanBeFollowed(_trackingTile)) {
        // When the tile can no longer be followed, the last position stays the goal, and Finish
        // lands there.
        _endPosition = _trackingTile->WorldPosition();
    }
    // A parabola: progress 0.25 gives -0.5 and so 0.75 of the jump height; 0.5 gives the full
    // height, and both ends give none.
    const float fromApex = 2 * progress - 1;
    const float height = (1 - fromApex * fromApex) * _jumpHeight;
    GetTransform()->SetLocalScale(Vec3(1 + height));
    GetTransform()->SetPosition(Lerp(_startPosition, _endPosition, progress) + kUp * height);
    GetTransform()->SetAngle(progress * kFullTurn * _rotationCount);
}

void AnimationJump::Finish() {
    GetTransform()->SetPosition(_endPosition);
    GetTransform()->SetLocalScale(Vec3(1));
    GetTransform()->SetAngle(0);
}

void AnimationSqueeze::StartAnimation(float animationDuration, const Ptr<Tile>& trackingTile) {
    _trackingTile = trackingTile;
    Begin(animationDuration);
}

void AnimationSqueeze::Step(float progress) {
    const float remaining = 1 - progress;
    // The product is zero at both ends, so the scale starts and ends at 1. Halfway, the cosine is
    // 1 and the bulge 0.25, for a scale of 1.25 by 0.75.
    const float bulge = remaining * progress * std::cos(kWobble * remaining);
    GetTransform()->SetLocalScale({1 + bulge, 1 - bulge, 1});
    if (CanBeFollowed(_trackingTile)) {
        GetTransform()->SetPosition(_trackingTile->WorldPosition());
    }
}

void AnimationSqueeze::Finish() {
    GetTransform()->SetLocalScale(Vec3(1));
}

void AnimationShake::StartAnimation(const Ref<GameObject>& targetObject, float animationDuration, float magnitude) {
    _targetObject = targetObject;
    // Each displacement is measured from this position, not from the last one, so the shake cannot
    // drift, but it overrides other movement of the target.
    _orgPosition = targetObject->GetTransform()->Position();
    _magnitude = magnitude;
    Begin(animationDuration);
}

void AnimationShake::Step(float progress) {
    const float strength = _magnitude * (1 - progress);
    // The cosine runs on the strength, so a smaller magnitude also swings less often. Magnitude
    // 0.2 at progress 0.5 gives strength 0.1 and a drop of about 0.028.
    Displace(strength * std::cos(kWobble * strength) * (1 - strength));
}

void AnimationShake::Finish() {
    Displace(0);
}

void AnimationShake::Displace(float drop) const {
    if (_targetObject) {
        _targetObject->GetTransform()->SetPosition(_orgPosition - kUp * drop);
    }
}

DESCRIBE(TimedMotion) {}

} // namespace velmora
