/*
 * Puts recoloured, shifted copies of a mesh's vertices ahead of the originals, one full set for
 * each offset, so that the copies are drawn first and lie underneath.
 */
#include "engine/text/Shadow.h"

namespace velmora {

void Shadow::ModifyMesh(CanvasMesh& mesh) {
    std::vector<Vertex> copies;
    for (Vec2 offset : Offsets()) {
        for (Vertex vertex : mesh.vertices) {
            vertex.position += Vec3(offset, 0);
            // Only the vertex's alpha carries over: a glyph at 0.5 under the default colour's 0.5
            // gets a copy at 0.25.
            vertex.color = effectColor.WithAlpha(effectColor.a * vertex.color.a);
            copies.push_back(vertex);
        }
    }
    mesh.vertices.insert(mesh.vertices.begin(), copies.begin(), copies.end());
}

std::vector<Vec2> Outline::Offsets() const {
    const Vec2 mirrored(effectDistance.x, -effectDistance.y);
    return {effectDistance, mirrored, -mirrored, -effectDistance};
}

DESCRIBE(Shadow) {
    FIELD(effectColor);
    FIELD(effectDistance);
}

DESCRIBE(Outline) {}

} // namespace velmora
