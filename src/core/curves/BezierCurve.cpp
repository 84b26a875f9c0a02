/*
 * Evaluates quadratic and cubic Bezier paths between the ends that the virtual `Source` and
 * `Target` give, which is how the anchored curve puts its own ends in. The setters, and `OnEnable`
 * for a dynamic curve, lead to `Refresh`, which stores the positions of the control points.
 * `GetPoint` and `GetFirstDerivative` read the ends at each call but take the control points as
 * last stored.
 */
#include "core/curves/BezierCurve.h"

#include "core/maths/Bezier.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace velmora {

void BezierCurve::SetMode(BezierMode mode) {
    _mode = mode;
    // A change to cubic brings the second point into use, which earlier refreshes have passed
    // over.
    Refresh();
}

void BezierCurve::SetSource(Vec3 source) {
    BaseCurve::SetSource(source);
    Refresh();
}

void BezierCurve::SetTarget(Vec3 target) {
    BaseCurve::SetTarget(target);
    Refresh();
}

void BezierCurve::Refresh() {
    // Fixed control points keep the positions they were given.
    if (!_useDynamicControlPoints) {
        return;
    }
    // With the source at X = 0, the target at X = 10 and an anchor of 0.5, the point lands at X =
    // 5 plus both offsets.
    for (ControlPoint* point : ControlPointsInUse()) {
        point->position =
            Lerp(Source(), Target(), point->dynamicAnchor) + point->dynamicAnchorOffset + point->currentOffset;
    }
}

void BezierCurve::GenerateDynamicControlPoints() {
    for (ControlPoint* point : ControlPointsInUse()) {
        const Vec3 drawn(Random::Cosmetic().InsideUnitCircle(), 0);
        // Stretches the draw so that its length falls between the limits: a draw of length 0.5
        // with limits 1 and 3 gives 0.5 * 2 + 1 = 2, in the same direction.
        point->currentOffset = drawn * (point->dynamicMax - point->dynamicMin) + Normalized(drawn) * point->dynamicMin;
    }
    Refresh();
}

Vec3 BezierCurve::GetPoint(float t) const {
    if (_mode == BezierMode::Cubic) {
        return Bezier::GetPoint(Source(), _controlPoint1.position, _controlPoint2.position, Target(), t);
    }
    return Bezier::GetPoint(Source(), _controlPoint1.position, Target(), t);
}

Vec3 BezierCurve::GetFirstDerivative(float t) const {
    if (_mode == BezierMode::Cubic) {
        return Bezier::GetFirstDerivative(Source(), _controlPoint1.position, _controlPoint2.position, Target(), t);
    }
    return Bezier::GetFirstDerivative(Source(), _controlPoint1.position, Target(), t);
}

void BezierCurve::OnEnable() {
    if (_useDynamicControlPoints) {
        GenerateDynamicControlPoints();
    }
}

// The pointers lead to this curve's own members, so `Refresh` and the draw change the points in
// place; they must not outlive the curve.
std::vector<BezierCurve::ControlPoint*> BezierCurve::ControlPointsInUse() {
    if (_mode == BezierMode::Cubic) {
        return {&_controlPoint1, &_controlPoint2};
    }
    return {&_controlPoint1};
}

// Only stores the anchors; dynamic control points wait for the next `Refresh`. Both anchors must
// be set before the curve is evaluated, since its ends are read from them.
void BezierObjectAnchoredCurve::SetAnchors(Ref<GameObject> source, Ref<GameObject> target) {
    _sourceObject = std::move(source);
    _targetObject = std::move(target);
}

Vec3 BezierObjectAnchoredCurve::Source() const {
    return _sourceObject->GetTransform()->Position();
}

Vec3 BezierObjectAnchoredCurve::Target() const {
    return _targetObject->GetTransform()->Position();
}

void BezierObjectAnchoredCurve::SetSource(Vec3) {
    Log::Info("SET SOURCE DOES NOT WORK WITH CURVE ANCHORED TO GAME OBJECTS!");
    Refresh();
}

void BezierObjectAnchoredCurve::SetTarget(Vec3) {
    Log::Info("SET TARGET DOES NOT WORK WITH CURVE ANCHORED TO GAME OBJECTS!");
    Refresh();
}

DESCRIBE(BezierCurve) {
    FIELD(_mode);
    FIELD(_useDynamicControlPoints);
    NAMED_FIELD("controlPoint1", _controlPoint1.position);
    NAMED_FIELD("dynamicAnchor1", _controlPoint1.dynamicAnchor);
    NAMED_FIELD("dynamicAnchorOffset1", _controlPoint1.dynamicAnchorOffset);
    NAMED_FIELD("dynamicMin1", _controlPoint1.dynamicMin);
    NAMED_FIELD("dynamicMax1", _controlPoint1.dynamicMax);
    NAMED_FIELD("controlPoint2", _controlPoint2.position);
    NAMED_FIELD("dynamicAnchor2", _controlPoint2.dynamicAnchor);
    NAMED_FIELD("dynamicAnchorOffset2", _controlPoint2.dynamicAnchorOffset);
    NAMED_FIELD("dynamicMin2", _controlPoint2.dynamicMin);
    NAMED_FIELD("dynamicMax2", _controlPoint2.dynamicMax);
}

// Content may leave these out, as `SetAnchors` can supply them later.
DESCRIBE(BezierObjectAnchoredCurve) {
    OPTIONAL_FIELD(_sourceObject);
    OPTIONAL_FIELD(_targetObject);
}

} // namespace velmora
