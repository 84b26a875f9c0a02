#pragma once

#include "engine/core/Math.h"

#include <span>

namespace velmora {

inline Vec2 FlipXY(Vec2 v) {
    return {v.y, v.x};
}
inline Vec3 SetY(Vec3 a, float y) {
    return {a.x, y, a.z};
}
inline Vec3 SetZ(Vec3 a, float z) {
    return {a.x, a.y, z};
}
inline Vec3 AddX(Vec3 a, float x) {
    return {a.x + x, a.y, a.z};
}

constexpr float kVector3Epsilon = 0.01f;

/// A loose test: the squared distance is held against the root of `precision`, so by default two points less
/// than about 0.316 apart are equal.
bool EqualsVector3(Vec3 a, Vec3 b, float precision = kVector3Epsilon);

namespace Vector2Utils {

/// The mean x and y of the points; zero when there are none.
Vec2 Average(std::span<const Vec3> verts);

} // namespace Vector2Utils
} // namespace velmora
