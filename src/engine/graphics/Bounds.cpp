/*
 * Intersects rays with planes, fits boxes around points, and tests or transforms boxes kept as a
 * centre and half sizes.
 */
#include "engine/graphics/Bounds.h"

namespace velmora {

std::optional<float> Ray::DistanceToPlane(Vec3 pointOnPlane, Vec3 normal) const {
    constexpr float kParallel = 1e-6f;
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < kParallel) {
        return std::nullopt;
    }
    return glm::dot(pointOnPlane - origin, normal) / approach;
}

Bounds Bounds::Around(std::span<const Vec3> points) {
    if (points.empty()) {
        return {};
    }
    Vec3 min = points.front();
    Vec3 max = min;
    for (Vec3 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return FromMinMax(min, max);
}

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result{matrix * Vec4(center, 1), {}};
    for (int axis = 0; axis < 3; ++axis) {
        // Each column scaled by its half size adds its absolute reach, so half sizes (1, 1, 1)
        // turned 45 degrees about Z become about 1.41 along X and Y.
        result.extents += glm::abs(Vec3(matrix[axis]) * extents[axis]);
    }
    return result;
}

} // namespace velmora
