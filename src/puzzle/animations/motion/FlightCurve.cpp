/*
 * Builds a path from two cubic Bezier pieces that meet at a point pushed sideways from the middle
 * of the straight way, and places an object on it by distance traveled. The constructor sets the
 * control points and estimates both lengths once. Apply picks the piece from the distance and
 * reports the heading and the distance to go, while the caller keeps count of the distance.
 */
#include "puzzle/animations/motion/FlightCurve.h"

#include "core/maths/Bezier.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"

namespace velmora {

namespace {

constexpr int Subdivisions = 30;
/// How far to the side the screen must reach for the path to swing that way.
constexpr float OffScreenThreshold = 3;
constexpr float MiddlePointOffsetMultiplier = 0.5f;
/// A shorter way than this swings out further, so that the flight can be seen.
constexpr float MinimumStraightLineLength = 5;
constexpr float SmallStraightLineAdjustment = 4;

bool IsOnScreen(const Camera& camera, Vec3 point) {
    const Vec3 viewport = camera.WorldToViewportPoint(point);
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

// Chooses the perpendicular towards which the start direction leans. For a way straight up, left
// is (-1, 0), so a start direction of (1, 1) gives the right side. A start direction exactly along
// the way also gives the right. If the probe point on that side is off the screen, the other side
// is taken without a test of its own.
Vec3 BendSide(const Ref<Camera>& camera, Vec3 start, Vec3 end, Vec3 startDirection) {
    const Vec3 way = Normalized(end - start);
    const Vec3 left{-way.y, way.x, 0};
    const Vec3 side = glm::dot(startDirection, left) > 0 ? left : -left;
    return !camera || IsOnScreen(*camera, start + side * OffScreenThreshold) ? side : -side;
}

} // namespace

FlightCurve::FlightCurve(const Ref<Camera>& camera, Vec3 start, Vec3 end, Vec3 startDirection,
                         float startCurveMagnitude, float middleCurveMagnitude)
    : _start(start), _endControl(end), _end(end) {
    const float distance = glm::distance(start, end);
    // A way of 4 swings out by 4 * 0.5 + 4 = 6, one of 6 only by 3.
    const float swing = distance * MiddlePointOffsetMultiplier +
                        (distance < MinimumStraightLineLength ? SmallStraightLineAdjustment : 0);
    _middle = (start + end) / 2.f + BendSide(camera, start, end, startDirection) * swing;

    const float bentLength = glm::distance(start, _middle) + glm::distance(_middle, end);
    const Vec3 tangent = Normalized(Normalized(_middle - start) + Normalized(end - _middle));
    _startControl = start + Normalized(startDirection) * bentLength * startCurveMagnitude;
    // Both middle controls lie on one line through the middle, equally far from it, so the two
    // pieces join without a kink or a jump in direction.
    _middleControlA = _middle - tangent * bentLength * middleCurveMagnitude;
    _middleControlB = _middle + tangent * bentLength * middleCurveMagnitude;

    _firstLength = Bezier::EstimateLength(_start, _startControl, _middleControlA, _middle, Subdivisions);
    _secondLength = Bezier::EstimateLength(_middle, _middleControlB, _endControl, _end, Subdivisions);
}

void FlightCurve::Apply(float distanceTraveled, Transform& transform, Vec3& direction,
                        float& distanceFromTarget) const {
    const bool onSecond = distanceTraveled > _firstLength;
    const auto [a, b, c, d] = onSecond ? std::array{_middle, _middleControlB, _endControl, _end}
                                       : std::array{_start, _startControl, _middleControlA, _middle};
    // The share of the piece's length serves as the curve parameter. With lengths 6 and 4, a
    // distance of 8 is halfway along the second piece.
    const float progress = onSecond ? InverseLerp(_firstLength, Length(), distanceTraveled)
                                    : InverseLerp(0, _firstLength, distanceTraveled);

    transform.SetPosition(Bezier::GetPoint(a, b, c, d, progress));
    // Not a unit vector: its length changes along the curve.
    direction = Bezier::GetFirstDerivative(a, b, c, d, progress);
    // The path has no direction at its very end.
    if (Normalized(direction) != Vec3(0)) {
        transform.SetRotation(FromToRotation(kUp, direction));
    }
    distanceFromTarget = Length() - distanceTraveled;
}

} // namespace velmora
