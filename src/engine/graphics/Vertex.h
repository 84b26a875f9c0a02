#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace velmora {

/// How the standard shader treats the texture at a vertex.
struct Shading {
    /// Above 0, the texture's one channel is a distance field (more is further inside), and the shape ends at this
    /// value: 0.5 is its true edge, less is bolder. A shadow is the same quad drawn first, offset and softened.
    float edge = 0;
    /// Distance fields: how far beyond the edge the outline reaches, in field values.
    float outline = 0;
    /// Distance fields: blurs the outermost edge by so many field values to each side.
    float softness = 0;
    /// Pictures: 1 takes all colour out.
    float grey = 0;
    /// 1 adds light to what lies behind instead of covering it.
    float additive = 0;
    /// Distance fields: the outline's colour. Pictures: a colour laid over the shape by its opacity, as in a flash.
    /// The vertex's own opacity fades both.
    Color overlay = Color::Clear();
};

/// A corner of flat geometry: sprites, canvas graphics, glyphs and particles. The four corners of a quad go bottom
/// left, top left, top right, bottom right.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
    Shading shading;
};

/// Appends the four corners of an upright quad at z = 0.
void AppendQuad(std::vector<Vertex>& vertices, const Rect& area, const Rect& uv, Color color = Color::White(),
                const Shading& shading = {});

} // namespace velmora
