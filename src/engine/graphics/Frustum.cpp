#include "engine/graphics/Frustum.h"

namespace velmora {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[static_cast<size_t>(axis * 2)] = rows[3] + rows[axis];
        _planes[static_cast<size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
    }
}

bool Frustum::Overlaps(const Bounds& bounds) const {
    for (const Vec4& plane : _planes) {
        const Vec3 normal(plane);
        // The corner of the box furthest along the plane's normal.
        const Vec3 corner = bounds.center + glm::sign(normal) * bounds.extents;
        if (glm::dot(normal, corner) + plane.w < 0) {
            return false;
        }
    }
    return true;
}

} // namespace velmora
