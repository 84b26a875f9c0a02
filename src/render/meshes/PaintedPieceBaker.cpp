/*
 * Turns a drawing into a solid with a front face, a back face and a wall around the rim.
 * TraceOutlines masks the drawing by opacity, links the edges between inside and outside pixels
 * into loops and thins their points. Bake then has Triangulate fill each loop and uses the result
 * for both faces. Loops run counter-clockwise throughout: the area test, the ear test, the
 * triangle order and the outward normals all rest on it. Points stay in pixels until Bake places
 * them.
 */
#include "render/meshes/PaintedPieceBaker.h"

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Mesh.h"

namespace velmora {
namespace {

constexpr uint8_t kOpaqueEnough = 128;
// In square pixels, measured before simplifying: a 3 by 4 block is kept, a 3 by 3 one is dropped.
constexpr float kSmallestArea = 12;

struct Mask {
    int width;
    int height;
    std::vector<uint8_t> inside;

    // A pixel beyond the picture counts as outside, so a drawing that runs up to the border still
    // gets edges there and its loop closes.
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && inside[static_cast<size_t>(y) * width + x] != 0;
    }
};

Mask MaskOf(const Bitmap& drawing) {
    Mask mask{drawing.Width(), drawing.Height(), {}};
    mask.inside.resize(static_cast<size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            // Rgba has its opacity in the fourth channel; for any other format the first channel
            // is taken as the opacity.
            const uint8_t alpha = drawing.GetFormat() == PixelFormat::Rgba ? drawing.At(x, y)[3] : drawing.At(x, y)[0];
            mask.inside[static_cast<size_t>(y) * mask.width + x] = alpha >= kOpaqueEnough;
        }
    }
    return mask;
}

/// The edges between inside and outside pixels, each with the inside on its left, so that the outer loops run
/// counter-clockwise and holes clockwise. Keyed by the corner they start at.
std::vector<std::vector<int>> CrackEdges(const Mask& mask) {
    // There is one more corner than pixels each way, hence the wider stride. A picture of a single
    // inside pixel has stride 2 and gives the edges 0 to 1, 1 to 3, 3 to 2 and 2 to 0. Where two
    // inside pixels meet only diagonally, two edges start at their shared corner, so each corner
    // holds a list.
    const int stride = mask.width + 1;
    std::vector<std::vector<int>> from(static_cast<size_t>(stride) * (mask.height + 1));
    const auto add = [&](int x0, int y0, int x1, int y1) { from[y0 * stride + x0].push_back(y1 * stride + x1); };
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (!mask.At(x, y)) {
                continue;
            }
            if (!mask.At(x, y - 1)) {
                add(x, y, x + 1, y);
            }
            if (!mask.At(x + 1, y)) {
                add(x + 1, y, x + 1, y + 1);
            }
            if (!mask.At(x, y + 1)) {
                add(x + 1, y + 1, x, y + 1);
            }
            if (!mask.At(x - 1, y)) {
                add(x, y + 1, x, y);
            }
        }
    }
    return from;
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length2 = glm::dot(along, along);
    // When both ends coincide the division would be by zero; the result is then the distance to
    // that one point.
    const float t = length2 > 0 ? std::clamp(glm::dot(point - a, along) / length2, 0.f, 1.f) : 0;
    return glm::length(point - (a + along * t));
}

// Marks the points between `first` and `last` that must stay: the one farthest from the chord, if
// it lies beyond the tolerance, and then the same for the parts on either side of it. The caller
// marks the ends. The tolerance must not be negative, or a span with nothing between its ends
// would recurse forever.
void Simplify(const std::vector<Vec2>& points, size_t first, size_t last, float tolerance, std::vector<bool>& keep) {
    float farthest = 0;
    size_t at = first;
    for (size_t i = first + 1; i < last; ++i) {
        const float distance = DistanceToSegment(points[i], points[first], points[last]);
        if (distance > farthest) {
            farthest = distance;
            at = i;
        }
    }
    if (farthest > tolerance) {
        keep[at] = true;
        Simplify(points, first, at, tolerance, keep);
        Simplify(points, at, last, tolerance, keep);
    }
}

/// A closed loop is split at its first point and the point farthest from it, and each half simplified.
std::vector<Vec2> SimplifyLoop(const std::vector<Vec2>& loop, float tolerance) {
    size_t opposite = 0;
    float farthest = 0;
    for (size_t i = 1; i < loop.size(); ++i) {
        if (const float distance = glm::length(loop[i] - loop[0]); distance > farthest) {
            farthest = distance;
            opposite = i;
        }
    }
    // The first point is repeated so that the second half has an end to run to; the copy is left
    // out of the result. A 4 by 4 pixel square traced from (0, 0) has its opposite at (4, 4). With
    // a tolerance of 1 the other two corners, 2.83 from that diagonal, stay, and 16 points become
    // 4.
    std::vector<Vec2> closed = loop;
    closed.push_back(loop[0]);
    std::vector<bool> keep(closed.size(), false);
    keep[0] = keep[opposite] = true;
    Simplify(closed, 0, opposite, tolerance, keep);
    Simplify(closed, opposite, closed.size() - 1, tolerance, keep);
    std::vector<Vec2> simple;
    for (size_t i = 0; i < loop.size(); ++i) {
        if (keep[i]) {
            simple.push_back(loop[i]);
        }
    }
    return simple;
}

// Twice the signed area of the triangle, positive when a, b, c turn counter-clockwise.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a counter-clockwise triangle; a point on its border counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

struct Builder {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;

    // The four vertex lists grow together, so the returned index is valid in all of them.
    uint32_t Add(Vec3 position, Vec3 normal, Vec2 uv, float shade) {
        vertices.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        colors.push_back({shade, shade, shade, 1});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
};

} // namespace

float PaintedPieceBaker::SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

std::vector<std::vector<Vec2>> PaintedPieceBaker::TraceOutlines(const Bitmap& drawing, float tolerance) {
    const Mask mask = MaskOf(drawing);
    const int stride = mask.width + 1;
    std::vector<std::vector<int>> from = CrackEdges(mask);
    std::vector<std::vector<Vec2>> outlines;
    for (size_t start = 0; start < from.size(); ++start) {
        // Each step removes the edge it follows, so no edge lands in two loops, and a corner where
        // two edges start is taken up again until its list is empty.
        while (!from[start].empty()) {
            std::vector<Vec2> loop;
            int at = static_cast<int>(start);
            do {
                loop.emplace_back(at % stride, at / stride);
                const int next = from[at].back();
                from[at].pop_back();
                at = next;
            } while (at != static_cast<int>(start) && !from[at].empty());
            // Holes run clockwise and have a negative area, so this drops them along with the
            // specks, and the faces close over them.
            if (PaintedPieceBaker::SignedArea(loop) < kSmallestArea) {
                continue;
            }
            std::vector<Vec2> simple = SimplifyLoop(loop, tolerance);
            // Simplifying can flatten a thin loop to two points or turn it over, and neither can
            // be filled.
            if (simple.size() >= 3 && PaintedPieceBaker::SignedArea(simple) > 0) {
                outlines.push_back(std::move(simple));
            }
        }
    }
    return outlines;
}

// Clips ears: a corner that turns left and has no other point in its triangle is cut off, until
// three points remain. A convex square 0, 1, 2, 3 gives (3, 0, 1) and then (1, 2, 3). The result
// indexes into `polygon` and keeps its counter-clockwise order; fewer than three points give
// nothing.
std::vector<uint32_t> PaintedPieceBaker::Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<uint32_t> triangles;
    size_t misses = 0;
    for (size_t i = 0; left.size() > 3;) {
        const size_t n = left.size();
        const uint32_t a = left[(i + n - 1) % n];
        const uint32_t b = left[i % n];
        const uint32_t c = left[(i + 1) % n];
        bool ear = Cross(polygon[a], polygon[b], polygon[c]) > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            const uint32_t p = left[k];
            // A loop may pass the same spot twice, so points lying exactly on a corner of the ear
            // do not block it.
            ear = p == a || p == b || p == c || polygon[p] == polygon[a] || polygon[p] == polygon[b] ||
                  polygon[p] == polygon[c] || !InTriangle(polygon[p], polygon[a], polygon[b], polygon[c]);
        }
        // A loop that touches itself may have no clean ear left; cutting one anyway ends the loop.
        if (ear || misses > n) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % n));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
        // After a cut `i` already points at the next corner, unless the last one went, in which
        // case it wraps to 0.
        i %= left.size();
    }
    if (left.size() == 3) {
        triangles.insert(triangles.end(), {left[0], left[1], left[2]});
    }
    return triangles;
}

Ptr<Mesh> PaintedPieceBaker::Bake(const Bitmap& drawing, const Shape& shape) {
    const Vec2 pixels(drawing.Width(), drawing.Height());
    const std::vector<std::vector<Vec2>> outlines = TraceOutlines(drawing, shape.tolerance);
    Vec2 pivot = shape.pivot * pixels;
    if (shape.standsOnItsCut) {
        // Below its feet a drawing leaves clear room, for the soft shadow there, and none of it is cut: measured
        // from the picture's edge, the piece would float above the floor by as much.
        pivot.y = pixels.y;
        for (const std::vector<Vec2>& outline : outlines) {
            for (const Vec2& point : outline) {
                pivot.y = std::min(pivot.y, point.y);
            }
        }
    }
    // The pivot becomes the origin. With a picture 100 pixels high, a height of 2 and the lowest
    // cut at 10, pixel row 10 lands at 0 and row 60 at 1.
    const auto place = [&](Vec2 pixel) { return (pixel - pivot) / pixels * shape.size; };
    const float front = -shape.depth / 2;
    const float back = shape.depth / 2;
    Builder built;
    for (const std::vector<Vec2>& outline : outlines) {
        // Each outline adds its front ring, then its back ring in the same order, then four
        // vertices per wall, so a back vertex is its front one plus `count`.
        const auto first = static_cast<uint32_t>(built.vertices.size());
        for (Vec2 point : outline) {
            built.Add(Vec3(place(point), front), {0, 0, -1}, point / pixels, 1);
        }
        for (Vec2 point : outline) {
            built.Add(Vec3(place(point), back), {0, 0, 1}, point / pixels, shape.rimShade);
        }
        const auto count = static_cast<uint32_t>(outline.size());
        // Clockwise seen from the side it faces: the front is seen from -z.
        const std::vector<uint32_t> triangles = Triangulate(outline);
        for (size_t i = 0; i < triangles.size(); i += 3) {
            built.triangles.insert(built.triangles.end(),
                                   {first + triangles[i], first + triangles[i + 2], first + triangles[i + 1]});
            built.triangles.insert(
                built.triangles.end(),
                {first + count + triangles[i], first + count + triangles[i + 1], first + count + triangles[i + 2]});
        }
        for (uint32_t i = 0; i < count; ++i) {
            const Vec2 a = outline[i];
            const Vec2 b = outline[(i + 1) % count];
            const Vec2 edge = place(b) - place(a);
            // With the inside on the left of the edge, outward is to its right: a bottom edge
            // running along +x gets a normal along -y.
            const Vec3 outward = Normalized(Vec3(edge.y, -edge.x, 0));
            // The walls do not reuse the ring vertices, because those carry the normals of the
            // faces. Front and back ends share a picture position, so the colour at the rim runs
            // straight across the depth.
            const uint32_t af = built.Add(Vec3(place(a), front), outward, a / pixels, shape.rimShade);
            const uint32_t bf = built.Add(Vec3(place(b), front), outward, b / pixels, shape.rimShade);
            const uint32_t bb = built.Add(Vec3(place(b), back), outward, b / pixels, shape.rimShade);
            const uint32_t ab = built.Add(Vec3(place(a), back), outward, a / pixels, shape.rimShade);
            built.triangles.insert(built.triangles.end(), {af, bf, ab, bf, bb, ab});
        }
    }
    Ptr<Mesh> mesh = New<Mesh>();
    mesh->SetVertices(std::move(built.vertices));
    mesh->SetNormals(std::move(built.normals));
    mesh->SetUvs(std::move(built.uvs));
    mesh->SetColors(std::move(built.colors));
    mesh->SetTriangles(std::move(built.triangles));
    return mesh;
}

} // namespace velmora
