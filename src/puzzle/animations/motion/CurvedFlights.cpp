/*
 * Flies an object along a quadratic Bezier arc whose control point is the midpoint of the way plus
 * an offset that the subclass supplies through Bend. StartAnimation fixes the ends, the control
 * point and the end time; Update then derives the curve parameter from the clock, and sets
 * position and scale. Rotation only returns a turn for the current parameter and leaves the
 * object's own rotation alone.
 */
#include "puzzle/animations/motion/CurvedFlights.h"

#include "core/maths/Bezier.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "puzzle/animations/AnimationSteps.h"

namespace velmora {

namespace {

constexpr float kArrivalDistance = 0.001f;
/// The direction in which flying pictures are drawn.
constexpr float kPictureHeading = 45;
constexpr float kTumbleDegrees = 5;
constexpr int kFullTurn = 360;
/// Shares of the way's length.
constexpr float kFireworkMaxSwerve = 0.45f;
constexpr float kFireworkMaxClimb = 1.5f;
constexpr float kRocketSwerve = 1.f / 3;
constexpr float kCritterLeap = 0.5f;

} // namespace

void CurvedFlight::StartAnimation(Vec3 endPosition, float animationDuration, float anticipationDuration) {
    _animating = true;
    _animationDuration = animationDuration;
    _endTime = Time::Now() + anticipationDuration + animationDuration;
    _bezierParameter = 0;
    _startPosition = GetTransform()->Position();
    _endPosition = endPosition;
    _controlPoint = (_startPosition + _endPosition) / 2.f + Bend(_endPosition - _startPosition);
}

Quat CurvedFlight::Rotation() {
    return Facing(Bezier::GetFirstDerivative(_startPosition, _controlPoint, _endPosition, _bezierParameter));
}

Quat CurvedFlight::Facing(Vec3 heading) {
    // A heading of (1, 1) lies at 45 degrees and needs no turn; straight up, at 90, gives a turn
    // of 45.
    return AngleAxis(std::atan2(heading.y, heading.x) * kRadToDeg - kPictureHeading, kForward);
}

Vec3 CurvedFlight::ScaleAt(float nearness, Vec3 /*way*/) const {
    return {1 + nearness, 1 + nearness, 1};
}

void CurvedFlight::Update() {
    if (!_animating) {
        return;
    }
    const Vec3 way = _endPosition - _startPosition;
    const float distance = glm::length(way);
    // Both values are divisors below. Such a flight jumps to its end and keeps its scale.
    if (distance < kArrivalDistance || _animationDuration <= 0) {
        GetTransform()->SetPosition(_endPosition);
        _animating = false;
        return;
    }

    // During the anticipation the raw value is negative and clamps to 0, which holds the object at
    // the start. With a duration of 1 and 1.2 left, it is -0.2.
    _bezierParameter = Clamp01(1 - (_endTime - Time::Now()) / _animationDuration);
    _animating = _bezierParameter < 1;
    const Vec3 position =
        _animating ? Bezier::GetPoint(_startPosition, _controlPoint, _endPosition, _bezierParameter) : _endPosition;
    GetTransform()->SetPosition(position);
    // Negative z points towards the viewer, and height is measured from z = 0.
    GetTransform()->SetLocalScale(ScaleAt(-position.z / distance, way));
}

Vec3 AnimationFirework::Bend(Vec3 way) const {
    Random& random = Random::Cosmetic();
    const float distance = glm::length(way);
    const float swerve = random.Range(0.f, kFireworkMaxSwerve * distance);
    // The curve reaches half the control point's offset, so between ends at z = 0 the nearness
    // peaks at 0.5 to 0.75.
    const float climb = random.Range(distance, kFireworkMaxClimb * distance);
    const float angle = static_cast<float>(random.Next(kFullTurn)) * kDegToRad;
    return {swerve * std::cos(angle), swerve * std::sin(angle), -climb};
}

Quat AnimationThrownObstacle::Rotation() {
    // The step is per call, not per second: 72 calls make a full turn.
    _angle += kTumbleDegrees;
    return AngleAxis(_angle, kForward);
}

Vec3 AnimationRocket::Bend(Vec3 way) const {
    return QuarterTurn(way) * kRocketSwerve * RandomSign();
}

Vec3 AnimationCritter::Bend(Vec3 way) const {
    // A quarter turn sends leftward and rightward ways to opposite sides, so the sign flips to
    // keep the leap upwards.
    return QuarterTurn(way) * (way.x >= 0 ? kCritterLeap : -kCritterLeap);
}

Vec3 AnimationCritter::ScaleAt(float nearness, Vec3 way) const {
    const float scale = 1 - nearness;
    // A negative x scale mirrors the picture for a leftward way. Unlike the base class, height
    // shrinks it.
    return {way.x < 0 ? -scale : scale, scale, 1};
}

DESCRIBE(CurvedFlight) {}

} // namespace velmora
