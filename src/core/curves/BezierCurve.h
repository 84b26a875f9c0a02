#pragma once

#include "core/curves/BaseCurve.h"

namespace velmora {

NAMED_ENUM(BezierMode, Quadratic, Cubic);

/// A Bezier path. Its control points are fixed, or else dynamic: placed between its ends and pushed aside at random
/// each time it is enabled, so that no two flights are alike.
class BezierCurve : public BaseCurve {
    DESCRIBED(BezierCurve, BaseCurve)

public:
    struct ControlPoint {
        Vec3 position;
        /// A dynamic point starts this far along from source to target, plus the anchor offset.
        float dynamicAnchor = 0;
        Vec3 dynamicAnchorOffset;
        /// The least and the greatest length of the random offset, and the one last drawn.
        float dynamicMin = 0;
        float dynamicMax = 2;
        Vec3 currentOffset;
    };

    BezierMode Mode() const { return _mode; }
    /// These three refresh the dynamic control points.
    void SetMode(BezierMode mode);
    void SetSource(Vec3 source) override;
    void SetTarget(Vec3 target) override;

    bool UseDynamicControlPoints() const { return _useDynamicControlPoints; }
    void SetUseDynamicControlPoints(bool use) { _useDynamicControlPoints = use; }
    ControlPoint& ControlPoint1() { return _controlPoint1; }
    /// Only a cubic curve uses it.
    ControlPoint& ControlPoint2() { return _controlPoint2; }

    /// Places the dynamic control points between the ends as they are now, keeping their random offsets.
    void Refresh();
    /// Draws new random offsets, and refreshes.
    void GenerateDynamicControlPoints();

    Vec3 GetPoint(float t) const override;
    Vec3 GetFirstDerivative(float t) const override;

private:
    void OnEnable() override;

    std::vector<ControlPoint*> ControlPointsInUse();

    BezierMode _mode = BezierMode::Quadratic;
    bool _useDynamicControlPoints = false;
    ControlPoint _controlPoint1{.dynamicAnchor = 0.5f};
    ControlPoint _controlPoint2{.dynamicAnchor = 0.75f};
};

/// A Bezier path whose ends are where two objects are. Its control points follow them only at a refresh.
class BezierObjectAnchoredCurve : public BezierCurve {
    DESCRIBED(BezierObjectAnchoredCurve, BezierCurve)

public:
    void SetAnchors(Ref<GameObject> source, Ref<GameObject> target);

    Vec3 Source() const override;
    Vec3 Target() const override;
    /// These two only refresh.
    void SetSource(Vec3 source) override;
    void SetTarget(Vec3 target) override;

private:
    Ref<GameObject> _sourceObject;
    Ref<GameObject> _targetObject;
};

} // namespace velmora
