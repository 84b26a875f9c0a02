/*
 * Builds camera poses and keeps position, rotation, angles and look vector in step. The
 * constructors take a pose as given, and the Refresh calls derive it again from the look position,
 * so after a change to position or look position the rest is stale until one of them runs.
 */
#include "render/techart/CameraWaypoint.h"

#include "engine/scene/Transform.h"

namespace velmora {
namespace {

Vec3 StandardEuler(Quat rotation) {
    Vec3 degrees = EulerAngles(rotation);
    for (int i = 0; i < 3; ++i) {
        // Lifting negative angles first makes -180 come out as 180, while -90 goes through 270 and
        // returns as -90.
        if (degrees[i] < 0) {
            degrees[i] += 360;
        }
        degrees[i] = StandardizeAngle(degrees[i]);
    }
    return degrees;
}

} // namespace

float StandardizeAngle(float degrees) {
    // The remainder keeps its sign, so both sides need a correction: 270 becomes -90 and -270
    // becomes 90. Both 180 and -180 stay as they are.
    float angle = std::fmod(degrees, 360.f);
    if (angle > 180) {
        angle -= 360;
    } else if (angle < -180) {
        angle += 360;
    }
    return angle;
}

CameraWaypoint::CameraWaypoint(const Transform& transform)
    : position(transform.Position()), rotation(transform.Rotation()), eulerAngles(transform.EulerAngles()) {}

CameraWaypoint::CameraWaypoint(const Transform& transform, Vec3 lookPosition)
    : position(transform.Position()),
      rotation(transform.Rotation()),
      lookPosition(lookPosition),
      lookVector(lookPosition - transform.Position()) {
    const Vec3 angles = transform.EulerAngles();
    eulerAngles = {StandardizeAngle(angles.x), StandardizeAngle(angles.y), StandardizeAngle(angles.z)};
}

CameraWaypoint::CameraWaypoint(const Transform& transform, const Transform& lookPositionTransform)
    : CameraWaypoint(transform, lookPositionTransform.Position()) {}

CameraWaypoint::CameraWaypoint(Vec3 position, Quat rotation)
    : position(position), rotation(rotation), eulerAngles(StandardEuler(rotation)) {}

CameraWaypoint::CameraWaypoint(Vec3 position) : position(position) {}

CameraWaypoint::CameraWaypoint(Vec3 lookVector, Vec3) {
    Refresh(lookVector);
}

void CameraWaypoint::Refresh() {
    lookVector = lookPosition - position;
    rotation = LookRotation(lookVector);
    eulerAngles = StandardEuler(rotation);
}

void CameraWaypoint::Refresh(Vec3 newLookVector) {
    lookVector = newLookVector;
    // The vector's length is the viewing distance: looking at (0, 0, 10) along (0, 0, 4) puts the
    // camera at (0, 0, 6).
    position = lookPosition - lookVector;
    rotation = LookRotation(lookVector);
    eulerAngles = StandardEuler(rotation);
}

DESCRIBE(CustomCameraPosition) {
    OPTIONAL_FIELD(movementDuration);
    OPTIONAL_FIELD(returnDuration);
    OPTIONAL_FIELD(snapTo);
    OPTIONAL_FIELD(customWorldPosition);
}

} // namespace velmora
