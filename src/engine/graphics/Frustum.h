#pragma once

#include "engine/graphics/Bounds.h"

#include <array>

namespace velmora {

/// The part of the world that a projection sees: six planes facing inwards.
class Frustum {
public:
    /// From a matrix that takes the world into clip space, a projection times a view.
    explicit Frustum(const Mat4& worldToClip);

    /// False only when the box lies wholly outside one of the planes; a box beside a corner may still be taken for
    /// seen, which costs a draw and nothing else.
    bool Overlaps(const Bounds& bounds) const;
    /// Whether the box lies wholly inside every plane.
    bool Holds(const Bounds& bounds) const;

private:
    /// Each a normal and a distance: a point p is inside when dot(normal, p) + distance >= 0.
    std::array<Vec4, 6> _planes;
};

} // namespace velmora
