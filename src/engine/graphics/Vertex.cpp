/*
 * Appends an upright quad's corners clockwise from the bottom left, pairing each with the same
 * corner of the texture rectangle, and leaves indices to the caller.
 */
#include "engine/graphics/Vertex.h"

namespace velmora {

void AppendQuad(std::vector<Vertex>& vertices, const Rect& area, const Rect& uv, Color color, const Shading& shading) {
    vertices.push_back({{area.x, area.y, 0}, uv.Min(), color, shading});
    vertices.push_back({{area.x, area.YMax(), 0}, {uv.x, uv.YMax()}, color, shading});
    vertices.push_back({{area.XMax(), area.YMax(), 0}, uv.Max(), color, shading});
    vertices.push_back({{area.XMax(), area.y, 0}, {uv.XMax(), uv.y}, color, shading});
}

} // namespace velmora
