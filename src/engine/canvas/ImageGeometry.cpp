/*
 * Builds and cuts the quads of fitted, tiled and partly filled pictures. Tiling and cropping both
 * go through AppendCropped, which trims a quad and its UVs in the same proportion so that the
 * picture is cut, not squeezed. UvAt and Crop read four vertices at a time as an upright quad, so
 * the triangles from AppendRadial do not suit them.
 */
#include "engine/canvas/ImageGeometry.h"

#include "engine/canvas/CanvasMesh.h"
#include "engine/canvas/Edges.h"

namespace velmora {

namespace {

/// Tiles grow beyond their natural size sooner than make a mesh without bounds.
constexpr float kMaxTilesPerAxis = 64;
/// The parts of a turn, from the top, at which a round fill starts, passes a corner, and ends.
constexpr std::array kFanTurns{0.0f, 0.125f, 0.375f, 0.625f, 0.875f, 1.0f};

/// An upright quad as two rectangles.
struct Patch {
    Rect area;
    Rect uv;

    // Relies on the corner order: bottom left comes first and top right third, and these two fix
    // an upright quad.
    static Patch At(std::span<const Vertex> quads, size_t first) {
        const Vertex& bottomLeft = quads[first];
        const Vertex& topRight = quads[first + 2];
        return {Rect::FromMinMax(bottomLeft.position, topRight.position), Rect::FromMinMax(bottomLeft.uv, topRight.uv)};
    }

    Vec2 UvAt(Vec2 point) const { return uv.Min() + (point - area.Min()) / area.Size() * uv.Size(); }
};

void AppendCropped(std::vector<Vertex>& vertices, const Patch& patch, const Rect& limit, Color color) {
    // A quad wholly outside the limit leaves no width or height and adds nothing.
    const Rect kept = patch.area.Intersection(limit);
    if (kept.width > 0 && kept.height > 0) {
        AppendQuad(vertices, kept, Rect::FromMinMax(patch.UvAt(kept.Min()), patch.UvAt(kept.Max())), color);
    }
}

} // namespace

Rect ImageGeometry::FitAspect(const Rect& area, Vec2 pictureSize, Vec2 pivot) {
    // The smaller ratio makes both sides fit: a 50x50 picture in 200x100 is scaled by 2 to
    // 100x100. With a pivot of 0.5 across, half of the spare 100 lies to its left.
    const Vec2 size = pictureSize * std::min(area.width / pictureSize.x, area.height / pictureSize.y);
    const Vec2 min = area.Min() + (area.Size() - size) * pivot;
    return Rect::FromMinMax(min, min + size);
}

void ImageGeometry::AppendTiles(std::vector<Vertex>& vertices, const Rect& area, Vec2 tileSize, const Rect& uv,
                                Color color) {
    // An area 640 wide with tiles of 5 gets tiles of 10, so 64 of them and not 128.
    const Vec2 tile = glm::max(tileSize, area.Size() / kMaxTilesPerAxis);
    // Rounded up so the tiles reach the far sides, where they are cropped: 100 over tiles of 30
    // makes four, the last keeping 10.
    const glm::ivec2 counts = glm::ceil(area.Size() / tile);
    for (int row = 0; row < counts.y; ++row) {
        for (int column = 0; column < counts.x; ++column) {
            const Vec2 min = area.Min() + Vec2(column, row) * tile;
            AppendCropped(vertices, {Rect::FromMinMax(min, min + tile), uv}, area, color);
        }
    }
}

std::optional<Vec2> ImageGeometry::UvAt(std::span<const Vertex> quads, Vec2 point) {
    for (size_t first = 0; first < quads.size(); first += CanvasMesh::kQuadVertices) {
        if (const Patch patch = Patch::At(quads, first); patch.area.Contains(point)) {
            return patch.UvAt(point);
        }
    }
    return std::nullopt;
}

Rect ImageGeometry::FilledPart(const Rect& area, FillMethod method, float amount) {
    // The part to take away, on the side opposite the start: 0.25 of a width of 200 leaves out
    // 150, and LeftToRight keeps the first 50.
    const Vec2 empty = area.Size() * (1 - amount);
    switch (method) {
    case FillMethod::LeftToRight: return Edges{.right = empty.x}.Shrink(area);
    case FillMethod::RightToLeft: return Edges{.left = empty.x}.Shrink(area);
    case FillMethod::BottomToTop: return Edges{.top = empty.y}.Shrink(area);
    case FillMethod::TopToBottom: return Edges{.bottom = empty.y}.Shrink(area);
    default: return area;
    }
}

void ImageGeometry::Crop(std::vector<Vertex>& quads, const Rect& area) {
    // The old quads are moved out first, because the cropped ones go into the same vector. Each
    // piece takes its first corner's colour throughout.
    const std::vector<Vertex> whole = std::exchange(quads, {});
    for (size_t first = 0; first < whole.size(); first += CanvasMesh::kQuadVertices) {
        AppendCropped(quads, Patch::At(whole, first), area, whole[first].color);
    }
}

bool ImageGeometry::IsRadial(FillMethod method) {
    return method == FillMethod::Clockwise || method == FillMethod::CounterClockwise;
}

void ImageGeometry::AppendRadial(std::vector<Vertex>& vertices, const Rect& area, const Rect& uv, Color color,
                                 FillMethod method, float amount) {
    const auto vertexAt = [&](Vec2 point) { return Vertex{Vec3(point, 0), Patch{area, uv}.UvAt(point), color, {}}; };
    const auto onEdge = [&](float turn) {
        const float angle = turn * 2 * (method == FillMethod::Clockwise ? kPi : -kPi);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the circle's point out to a square: at 0.125 of
        // a turn both become 1, which lands on the area's corner.
        const Vec2 toSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return vertexAt(area.Center() + toSquare * area.Size() / 2.0f);
    };
    // The pieces break at the corners so that each has a straight outer edge. An amount of 0.5
    // gives 0 to 0.125, 0.125 to 0.375 and 0.375 to 0.5; an amount of 0 gives none.
    for (size_t i = 0; i + 1 < kFanTurns.size() && kFanTurns[i] < amount; ++i) {
        const Vertex end = onEdge(std::min(kFanTurns[i + 1], amount));
        // The end is repeated to make a triangle of the four vertices that a quad takes.
        vertices.insert(vertices.end(), {vertexAt(area.Center()), onEdge(kFanTurns[i]), end, end});
    }
}

} // namespace velmora
