/*
 * Takes six planes from the rows of a clip matrix and tests boxes against them by sign alone, so
 * the planes need no normalising.
 */
#include "engine/graphics/Frustum.h"

namespace velmora {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space keeps -w <= x <= w, so this is x + w >= 0; an identity matrix gives x >= -1.
        _planes[static_cast<size_t>(axis * 2)] = rows[3] + rows[axis];
        _planes[static_cast<size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
    }
}

bool Frustum::Overlaps(const Bounds& bounds) const {
    for (const Vec4& plane : _planes) {
        const Vec3 normal(plane);
        // The box's centre and, from it, how far its furthest corner reaches along the plane's normal.
        if (glm::dot(normal, bounds.center) + plane.w + glm::dot(glm::abs(normal), bounds.extents) < 0) {
            return false;
        }
    }
    return true;
}

bool Frustum::Holds(const Bounds& bounds) const {
    for (const Vec4& plane : _planes) {
        const Vec3 normal(plane);
        // Subtracting the reach tests the corner furthest out: centre 0.5, extent 1 against x <= 1
        // gives -0.5.
        if (glm::dot(normal, bounds.center) + plane.w - glm::dot(glm::abs(normal), bounds.extents) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace velmora
