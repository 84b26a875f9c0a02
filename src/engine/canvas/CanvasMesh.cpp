/*
 * Keeps quads of all textures in one vertex list and marks where each texture starts, so a run
 * ends where the next begins or the list stops.
 */
#include "engine/canvas/CanvasMesh.h"

namespace velmora {

void CanvasMesh::UseTexture(Ptr<Texture> texture) {
    if (runs.empty() || runs.back().texture != texture) {
        runs.push_back({std::move(texture), vertices.size()});
    }
}

std::span<const Vertex> CanvasMesh::VerticesOf(size_t run) const {
    // Both ends are clamped to the vertex count, so a run whose quads were removed yields an empty
    // span.
    const size_t end = run + 1 < runs.size() ? std::min(runs[run + 1].firstVertex, vertices.size()) : vertices.size();
    const size_t first = std::min(runs[run].firstVertex, end);
    return std::span(vertices).subspan(first, end - first);
}

void CanvasMesh::Clear() {
    vertices.clear();
    runs.clear();
}

} // namespace velmora
