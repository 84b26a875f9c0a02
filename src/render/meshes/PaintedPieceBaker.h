#pragma once

#include "engine/core/Math.h"

namespace velmora {

class Bitmap;
class Mesh;

/// Turns a drawing into a piece of furniture with depth: the drawing cut out along its outline (where it is at least
/// half opaque), given a thickness, its front textured with the drawing and its rim a darker shade of it.
namespace PaintedPieceBaker {

struct Shape {
    /// The drawing's size in world units and the point of it that lies at the mesh's origin, as a fraction of it.
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0};
    float depth = 0.05f;
    /// How far, in pixels, the outline may stray from the drawing's edge to save triangles.
    float tolerance = 1.25f;
    /// The shade of the rim and the back, times the drawing's colour.
    float rimShade = 0.55f;
    /// The origin's height is that of the lowest row that is cut, whatever the pivot: a piece standing on the floor.
    bool standsOnItsCut = false;
};

/// The outlines of the drawing's opaque parts, counter-clockwise in pixels (y up), holes left out. Parts smaller
/// than a few pixels are dropped.
std::vector<std::vector<Vec2>> TraceOutlines(const Bitmap& drawing, float tolerance);
/// Positive for a counter-clockwise polygon.
float SignedArea(const std::vector<Vec2>& polygon);
/// Triangles of a simple counter-clockwise polygon, as indices into it, counter-clockwise too.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon);
/// An empty mesh when the drawing has no opaque part.
Ptr<Mesh> Bake(const Bitmap& drawing, const Shape& shape);

} // namespace PaintedPieceBaker

} // namespace velmora
