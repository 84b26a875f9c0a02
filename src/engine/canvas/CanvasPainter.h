#pragma once

#include "engine/core/Math.h"

namespace velmora {

class Canvas;
class DrawList;
class RectMask;
class Transform;

/// How the objects above a graphic change the way it is drawn.
struct PaintState {
    float alpha = 1;
    float brightness = 1;
    bool grey = false;
    /// Applied in world space, after the graphic's own transform.
    Mat4 distortion{1};
    /// The innermost mask that clips it.
    const RectMask* clip = nullptr;

    void ScaleAround(Vec3 worldPoint, float scale);
};

/// How opaque the object is drawn, once every group and effect at and above it has had its say; 0 when it is not seen.
float DrawnAlpha(const Transform& node);

/// Draws the graphics that a canvas sorts, parents before children and siblings in order.
void PaintCanvas(const Canvas& canvas, DrawList& list);

} // namespace velmora
