#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class Transform;

/// An angle brought into -180..180 degrees.
float StandardizeAngle(float degrees);

/// A camera pose with the point it looks at, for authoring camera moves.
struct CameraWaypoint {
    CameraWaypoint() = default;
    /// The transform's pose, its angles as the transform reports them; nothing looked at.
    explicit CameraWaypoint(const Transform& transform);
    CameraWaypoint(const Transform& transform, Vec3 lookPosition);
    CameraWaypoint(const Transform& transform, const Transform& lookPositionTransform);
    CameraWaypoint(Vec3 position, Quat rotation);
    explicit CameraWaypoint(Vec3 position);
    /// An empty waypoint refreshed along the look vector; the second vector is not used.
    CameraWaypoint(Vec3 lookVector, Vec3 unused);

    /// Keeps the look position and the position, and faces the one from the other.
    void Refresh();
    /// Keeps the look position, and steps back from it along the vector.
    void Refresh(Vec3 newLookVector);

    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    Vec3 eulerAngles;
    Vec3 lookPosition;
    Vec3 lookVector;
};

/// A spot from which the home camera frames one cell, and how it gets there and back.
class CustomCameraPosition : public Component {
    DESCRIBED(CustomCameraPosition, Component)

public:
    float movementDuration = 1;
    float returnDuration = 0.25f;
    bool snapTo = false;
    Vec3 customWorldPosition;
    Quat customWorldRotation{0, 0, 0, 0};
};

} // namespace velmora
