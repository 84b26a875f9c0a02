#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Carries its object along a bent path to a point, and shrinks it to nothing on the way unless told not to.
class AnimationBezierCurve : public Component {
    DESCRIBED(AnimationBezierCurve, Component)

public:
    /// Without one, the path bends at random.
    std::optional<Vec3> OverrideControlPoint;

    /// Replaces a running flight. One without a duration does not move, and does not call back.
    void StartAnimation(Vec3 endPosition, float animationDuration, float delay = 0, const Action<>& callback = {});
    /// The same flight, for the caller's own routine to wait for.
    Routine Animate(Vec3 endPosition, float animationDuration, float delay, bool ignoreScale, Action<> callback = {});

private:
    void ChooseControlPoints();
    Vec3 PointAt(float progress) const;

    float _arcOffsetRange = 3;
    /// 4 selects the cubic form, whose control points lie `_curveFactor` to the right of the two ends.
    int _numberOfControlPoints = 3;
    float _curveFactor = 0;
    Vec3 _endScale{0};
    bool _ignoreScale = false;
    Vec3 _startPosition{};
    Vec3 _endPosition{};
    Vec3 _controlPoint{};
    Vec3 _controlPoint2{};
};

} // namespace velmora
