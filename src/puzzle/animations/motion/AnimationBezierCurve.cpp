/*
 * Moves its object along a quadratic or cubic Bezier path in a coroutine, scaling it towards an
 * end scale unless told not to. StartAnimation stops the component's running coroutines and hands
 * over to Animate, which waits out the delay, has the control points chosen once, and then samples
 * the path frame by frame. The ends and control points are members, so one component can carry
 * only one flight at a time.
 */
#include "puzzle/animations/motion/AnimationBezierCurve.h"

#include "core/maths/Bezier.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace velmora {

namespace {

constexpr int kCubicPointCount = 4;

} // namespace

void AnimationBezierCurve::StartAnimation(Vec3 endPosition, float animationDuration, float delay,
                                          const Action<>& callback) {
    StopAllCoroutines();
    StartCoroutine(Animate(endPosition, animationDuration, delay, _ignoreScale, callback));
}

Routine AnimationBezierCurve::Animate(Vec3 endPosition, float animationDuration, float delay, bool ignoreScale,
                                      Action<> callback) {
    _endPosition = endPosition;
    // The choice is kept, so a later StartAnimation flies with it too.
    _ignoreScale = ignoreScale;
    if (delay > 0) {
        co_yield WaitForSeconds(delay);
    }
    if (animationDuration <= 0) {
        co_return;
    }

    Transform& transform = *GetTransform();
    // Read after the delay, so an object moved while waiting starts from where it is now.
    _startPosition = transform.Position();
    const Vec3 startScale = transform.LocalScale();
    ChooseControlPoints();
    for (float progress = 0; progress < 1;) {
        // The last step can pass 1: with frames of 0.3 and a duration of 1, progress ends at 1.2.
        // The exact end is therefore set after the loop.
        progress += Time::DeltaTime() / animationDuration;
        if (!ignoreScale) {
            transform.SetLocalScale(Lerp(startScale, _endScale, progress));
        }
        transform.SetPosition(PointAt(progress));
        co_yield NextFrame();
    }
    transform.SetPosition(_endPosition);
    callback.InvokeIfSet();
}

void AnimationBezierCurve::ChooseControlPoints() {
    // Only the cubic form of PointAt reads this point. An override replaces the first control
    // point, never this one.
    _controlPoint2 = {_endPosition.x + _curveFactor, _endPosition.y, 0};
    if (OverrideControlPoint) {
        _controlPoint = *OverrideControlPoint;
    } else if (_numberOfControlPoints == kCubicPointCount) {
        _controlPoint = {_startPosition.x + _curveFactor, _startPosition.y, 0};
    } else {
        _controlPoint = (_startPosition + _endPosition) / 2.f;
        _controlPoint.x += Random::Cosmetic().Range(-_arcOffsetRange, _arcOffsetRange);
        _controlPoint.y += Random::Cosmetic().Range(-_arcOffsetRange, _arcOffsetRange);
    }
}

Vec3 AnimationBezierCurve::PointAt(float progress) const {
    return _numberOfControlPoints == kCubicPointCount
               ? Bezier::GetPoint(_startPosition, _controlPoint, _controlPoint2, _endPosition, progress)
               : Bezier::GetPoint(_startPosition, _controlPoint, _endPosition, progress);
}

DESCRIBE(AnimationBezierCurve) {
    FIELD(_arcOffsetRange);
    FIELD(_numberOfControlPoints);
    FIELD(_curveFactor);
    FIELD(_endScale);
    FIELD(_ignoreScale);
}

} // namespace velmora
