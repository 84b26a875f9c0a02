/*
 * Lays a strip of quads along a line of world points, turned to face the viewer, with width,
 * colour and sprite position all set by the share of the length covered so far.
 */
#include "engine/particles/RibbonRenderer.h"

#include "engine/particles/ViewAxes.h"
#include "engine/scene/Transform.h"

namespace velmora {

void RibbonRenderer::DrawRibbon(DrawList& list, const Paint& paint, std::span<const Vec3> worldPoints) const {
    std::vector<float> distances{0};
    for (size_t i = 1; i < worldPoints.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(worldPoints[i - 1], worldPoints[i]));
    }
    // No points, a single point or points that all coincide give a length of 0, which must not
    // reach the divisions below.
    if (distances.back() <= 0) {
        return;
    }

    const ViewAxes axes(list);
    const float scale = FrontalScale(GetTransform()->LocalToWorld());
    const Rect uv = UvRect();
    const Shading shading = GetShading();
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < worldPoints.size(); ++i) {
        const float along = distances[i] / distances.back();
        // An inner point takes its heading from both neighbours, an end point from its one
        // segment, so the quads on either side of a bend share an edge.
        const Vec3 heading = worldPoints[std::min(i + 1, worldPoints.size() - 1)] - worldPoints[i == 0 ? 0 : i - 1];
        const Vec2 tangent = Normalized(axes.Flatten(heading / distances.back()));
        const Vec3 side = axes.ToWorld({-tangent.y, tangent.x}) * (Lerp(startWidth, endWidth, along) * scale / 2);
        const float u = uv.XMax() - uv.width * along;
        const Color tint = colorOverLength.Evaluate(along);
        const auto next = static_cast<uint32_t>(vertices.size());
        vertices.push_back({worldPoints[i] - side, {u, uv.y}, tint, shading});
        vertices.push_back({worldPoints[i] + side, {u, uv.YMax()}, tint, shading});
        if (i > 0) {
            // The first quad has i = 1 and next = 2, which gives the triangles 0, 1, 3 and 0, 3,
            // 2.
            indices.insert(indices.end(), {next - 2, next - 1, next + 1, next - 2, next + 1, next});
        }
    }
    list.AddTriangles(paint, vertices, indices);
}

DESCRIBE(RibbonRenderer) {
    FIELD(startWidth);
    FIELD(endWidth);
    FIELD(colorOverLength);
}

} // namespace velmora
