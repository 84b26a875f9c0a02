#pragma once

#include "engine/core/Math.h"

namespace velmora {

class DrawList;

/// The world directions of the picture's right and up, along which geometry that faces the viewer is laid out.
struct ViewAxes {
    explicit ViewAxes(const DrawList& list);

    Vec2 Flatten(Vec3 worldDirection) const { return {glm::dot(worldDirection, right), glm::dot(worldDirection, up)}; }
    Vec3 ToWorld(Vec2 direction) const { return right * direction.x + up * direction.y; }

    Vec3 right = kRight;
    Vec3 up = kUp;
};

/// How much a transformation enlarges things seen from the front. Depth is left out, since canvases may flatten it.
float FrontalScale(const Mat4& toWorld);

} // namespace velmora
