#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Flies its object along one arc in a given time. The kinds differ in how the arc bends.
class CurvedFlight : public Component {
    DESCRIBED(CurvedFlight, Component)

public:
    void StartAnimation(Vec3 endPosition, float animationDuration, float anticipationDuration = 0);
    bool IsAnimating() const { return _animating; }
    /// Points a picture that is drawn facing the upper right in a direction, or along the arc.
    static Quat Facing(Vec3 heading);
    virtual Quat Rotation();

protected:
    /// From the midpoint of the straight way to the control point.
    virtual Vec3 Bend(Vec3 way) const = 0;
    /// `nearness` is the height above the board as a share of the way's length.
    virtual Vec3 ScaleAt(float nearness, Vec3 way) const;

private:
    void Update() override;

    bool _animating = false;
    float _animationDuration = 0;
    float _endTime = 0;
    float _bezierParameter = 0;
    Vec3 _startPosition{};
    Vec3 _controlPoint{};
    Vec3 _endPosition{};
};

/// Climbs towards the viewer, and to a random side.
class AnimationFirework : public CurvedFlight {
    Vec3 Bend(Vec3 way) const override;
};

/// Tumbles along a firework's arc.
class AnimationThrownObstacle : public AnimationFirework {
public:
    /// Turns a little further at each call.
    Quat Rotation() override;

private:
    float _angle = 0;
};

/// Swerves to the left or to the right.
class AnimationRocket : public CurvedFlight {
    Vec3 Bend(Vec3 way) const override;
};

/// Leaps upwards, facing the way that it goes.
class AnimationCritter : public CurvedFlight {
    Vec3 Bend(Vec3 way) const override;
    Vec3 ScaleAt(float nearness, Vec3 way) const override;
};

} // namespace velmora
