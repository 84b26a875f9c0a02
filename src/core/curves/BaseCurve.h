#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A path for things to move along: `t` is 0 at the source and 1 at the target.
class BaseCurve : public Component {
    DESCRIBED(BaseCurve, Component)

public:
    virtual Vec3 Source() const { return _source; }
    virtual void SetSource(Vec3 source) { _source = source; }
    virtual Vec3 Target() const { return _target; }
    virtual void SetTarget(Vec3 target) { _target = target; }

    virtual Vec3 GetPoint(float t) const = 0;
    virtual Vec3 GetFirstDerivative(float t) const = 0;

private:
    Vec3 _source;
    Vec3 _target;
};

/// A circle in the XZ plane, once round for each unit of `t`, from +X towards +Z. It ignores its source and target.
class CircleCurve : public BaseCurve {
    DESCRIBED(CircleCurve, BaseCurve)

public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    Vec3 GetPoint(float t) const override;
    /// Always zero, so what follows the circle does not turn with it.
    Vec3 GetFirstDerivative(float) const override { return Vec3(0); }

private:
    float _radius = 1;
    Vec3 _center;
};

} // namespace velmora
