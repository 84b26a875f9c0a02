#pragma once

#include "engine/graphics/Vertex.h"

namespace velmora {

/// The way a filled image grows. The round ones start at the top.
NAMED_ENUM(FillMethod, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise);

/// The shapes of images, as upright quads.
namespace ImageGeometry {

/// The largest rectangle of the picture's shape inside `area`, placed by the pivot.
Rect FitAspect(const Rect& area, Vec2 pictureSize, Vec2 pivot);
void AppendTiles(std::vector<Vertex>& vertices, const Rect& area, Vec2 tileSize, const Rect& uv, Color color);

/// The texture coordinate at a point; absent when no quad covers it.
std::optional<Vec2> UvAt(std::span<const Vertex> quads, Vec2 point);

/// The part of `area` that a straight fill covers.
Rect FilledPart(const Rect& area, FillMethod method, float amount);
/// Cuts quads down to what lies in `area`.
void Crop(std::vector<Vertex>& quads, const Rect& area);

bool IsRadial(FillMethod method);
/// Appends a round fill of `area`, as triangles that repeat their last corner.
void AppendRadial(std::vector<Vertex>& vertices, const Rect& area, const Rect& uv, Color color, FillMethod method,
                  float amount);

} // namespace ImageGeometry

} // namespace velmora
