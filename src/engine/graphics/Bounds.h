#pragma once

#include "engine/core/Math.h"

#include <span>

namespace velmora {

struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
    /// How far along the ray a plane lies; negative behind the origin, absent when parallel.
    std::optional<float> DistanceToPlane(Vec3 pointOnPlane, Vec3 normal) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    /// Half the size.
    Vec3 extents;

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }
    static Bounds Around(std::span<const Vec3> points);

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    bool Contains(Vec3 point) const;
    /// The box around this one and the other.
    Bounds Enclosing(const Bounds& other) const {
        return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    /// The box around this one's corners after a transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

} // namespace velmora
