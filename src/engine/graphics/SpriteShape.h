#pragma once

#include "engine/graphics/Vertex.h"

namespace velmora {

class Bitmap;

/// The part of a sprite's rectangle that can show: an octagon round its visible pixels, less an octagonal hole in the
/// middle where nothing shows, as in a ring. Drawing only that part spares the blending of pixels that would stay as
/// they are, which is most of what a burst of glows and rings costs. Lengths are fractions of the half size, from the
/// middle of the rectangle.
struct SpriteShape {
    /// Within |x| <= side.x, |y| <= side.y and |x| + |y| <= diagonal.
    Vec2 side{1, 1};
    float diagonal = 2;
    /// The radius of the corners of the regular octagon within which nothing shows; 0 for the whole rectangle.
    float hole = 0;

    /// Measures the pixels of `area`. A pixel counts as visible if it is at all opaque, and as reaching as far as the
    /// deepest mipmap level and the bilinear filter can carry it, or with `fullSizeOnly`, as far as the filter carries
    /// it on the full-size level. Answers the whole rectangle unless there is a hole large enough to pay for the extra
    /// triangles.
    static SpriteShape Of(const Bitmap& pixels, const Rect& area, bool fullSizeOnly = false);

    bool IsWhole() const { return hole <= 0; }
    /// The share of the rectangle that the shape covers.
    float Coverage() const;

    /// Appends the shape laid over `area`, with the texture coordinates that a quad of `uv` would have at each point,
    /// and with the quad's winding. `indices` count from the first vertex appended.
    void Append(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, const Rect& area, const Rect& uv,
                Color color = Color::White(), const Shading& shading = {}) const;
};

} // namespace velmora
