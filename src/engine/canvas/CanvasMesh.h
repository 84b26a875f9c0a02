#pragma once

#include "engine/graphics/Vertex.h"

namespace velmora {

class Texture;

/// A graphic's quads, in its own space, in drawing order.
struct CanvasMesh {
    static constexpr size_t kQuadVertices = 4;

    /// The quads from `firstVertex` up to the next run share a texture.
    struct Run {
        Ptr<Texture> texture;
        size_t firstVertex = 0;
    };

    /// Names the texture of the quads that are appended next; none is plain white. Call it before the first quad.
    void UseTexture(Ptr<Texture> texture);
    std::span<const Vertex> VerticesOf(size_t run) const;
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

} // namespace velmora
