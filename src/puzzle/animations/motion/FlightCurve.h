#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

class Camera;
class Transform;

/// The path of a rocket that steers across the board: it leaves in a given direction and swings out to one side.
class FlightCurve {
public:
    /// With a camera, the path swings to the side that keeps it on the screen.
    FlightCurve(const Ref<Camera>& camera, Vec3 start, Vec3 end, Vec3 startDirection, float startCurveMagnitude,
                float middleCurveMagnitude);

    Vec3 Start() const { return _start; }
    Vec3 End() const { return _end; }
    float Length() const { return _firstLength + _secondLength; }

    /// Places the object on the path, its up axis pointing along it. Past the end, the distance to go is negative.
    void Apply(float distanceTraveled, Transform& transform, Vec3& direction, float& distanceFromTarget) const;

private:
    Vec3 _start;
    Vec3 _startControl{};
    Vec3 _middleControlA{};
    Vec3 _middle{};
    Vec3 _middleControlB{};
    Vec3 _endControl;
    Vec3 _end;
    float _firstLength = 0;
    float _secondLength = 0;
};

} // namespace velmora
