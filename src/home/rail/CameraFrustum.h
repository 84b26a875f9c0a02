#pragma once

#include "engine/core/Math.h"

namespace velmora {

struct Bounds;

/// A camera's view at one pose, taken once: how wide and high it is at a distance, and how large a box looks in it.
class CameraFrustum {
public:
    /// Borrows the main camera for the corners and leaves it as it was; without one, the frustum is empty.
    CameraFrustum(Vec3 position, Quat rotation, float fov, float nearPlane, float farPlane, float pixelWidth,
                  float pixelHeight);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> GetCornersAtDistance(float distance) const;
    float GetWidthAtDistance(float distance) const;
    float GetHeightAtDistance(float distance) const;
    /// The box's half diagonal as a share of the view's height at its distance.
    float GetAreaInView(const Bounds& bounds) const;

    std::array<Vec3, 4> nearCorners{};
    std::array<Vec3, 4> farCorners{};
    Vec3 origin;
    Vec3 center;
    Vec3 forward;
    Vec3 right;
    Vec3 up;
};

} // namespace velmora
