/*
 * Captures the corners and axes of a view by posing the main camera, reading it and putting it
 * back. The measuring methods then work from the stored values alone, blending between the near
 * and far corners, so later camera moves do not affect them.
 */
#include "home/rail/CameraFrustum.h"

#include "engine/graphics/Bounds.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

constexpr float kNearlyZero = 0.00001f;
// Width and height are taken between fixed indices of this order, so changing it would break both.
constexpr Vec2 kCornerOrder[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

} // namespace

CameraFrustum::CameraFrustum(Vec3 position, Quat rotation, float fov, float nearPlane, float farPlane, float pixelWidth,
                             float pixelHeight) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    Transform& transform = *camera->GetTransform();
    const Vec3 savedPosition = transform.Position();
    const Quat savedRotation = transform.Rotation();
    const float savedFov = camera->fieldOfView;
    const float savedNear = camera->nearClipPlane;
    const float savedFar = camera->farClipPlane;
    // The override is saved as an optional, so a camera that had none gets none back instead of a
    // fixed aspect.
    const std::optional<float> savedAspect = camera->AspectOverride();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    camera->SetAspect(pixelWidth / pixelHeight);
    camera->fieldOfView = fov;
    camera->nearClipPlane = nearPlane;
    camera->farClipPlane = farPlane;
    for (size_t i = 0; i < 4; ++i) {
        nearCorners[i] = camera->ViewportToWorldPoint(Vec3(kCornerOrder[i], nearPlane));
        farCorners[i] = camera->ViewportToWorldPoint(Vec3(kCornerOrder[i], farPlane));
    }
    // The axes are read while the borrowed pose is still set; after the restore below they would
    // describe the camera's own pose.
    origin = transform.Position();
    forward = transform.Forward();
    center = origin + forward * nearPlane;
    right = transform.Right();
    up = transform.Up();
    transform.SetPosition(savedPosition);
    transform.SetRotation(savedRotation);
    camera->SetAspectOverride(savedAspect);
    camera->fieldOfView = savedFov;
    camera->nearClipPlane = savedNear;
    camera->farClipPlane = savedFar;
}

std::array<Vec3, 4> CameraFrustum::GetCornersAtDistance(float distance) const {
    Vec3 farCentre(0);
    for (const Vec3& corner : farCorners) {
        farCentre += corner / 4.f;
    }
    const float reach = glm::length(origin - farCentre);
    // The distance is measured against the way from the origin to the centre of the far plane. If
    // that is 100, a distance of 25 gives a quarter of the way from near to far corners; distances
    // below 0 or past 100 stop at either plane.
    const float u = std::clamp(reach > 0 ? distance / reach : 0.f, 0.f, 1.f);
    std::array<Vec3, 4> corners{};
    for (size_t i = 0; i < 4; ++i) {
        corners[i] = nearCorners[i] + (farCorners[i] - nearCorners[i]) * u;
    }
    return corners;
}

float CameraFrustum::GetWidthAtDistance(float distance) const {
    const std::array<Vec3, 4> corners = GetCornersAtDistance(distance);
    // The top edge, from top left to top right.
    return glm::length(corners[2] - corners[1]);
}

float CameraFrustum::GetHeightAtDistance(float distance) const {
    const std::array<Vec3, 4> corners = GetCornersAtDistance(distance);
    return glm::length(corners[1] - corners[0]);
}

float CameraFrustum::GetAreaInView(const Bounds& bounds) const {
    // A forward vector too short to normalise becomes a zero axis, which puts the box at distance
    // 0.
    const Vec3 axis = glm::length(forward) > kNearlyZero ? glm::normalize(forward) : Vec3();
    const float distance = glm::dot(bounds.center - origin, axis);
    const float height = GetHeightAtDistance(distance);
    // Extents of (3, 4, 0) have length 5, so in a view 20 high the result is 0.25. A view without
    // height gives 0 instead of a division by zero.
    return height > 0 ? glm::length(bounds.extents) / height : 0;
}

} // namespace velmora
