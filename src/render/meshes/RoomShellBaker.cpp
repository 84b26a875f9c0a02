/*
 * Builds the mesh of one surface of a room from the shell's measurements. Bake places the surface
 * as a rectangle, turns its openings into holes in that rectangle's coordinates, and cuts the
 * rectangle into a grid along the holes' edges. Grid cells outside the holes become quads, and
 * each hole then gets the sides of its passage through the wall. Builder gathers the vertices and
 * indices that Bake finally moves into the mesh.
 */
#include "render/meshes/RoomShellBaker.h"

#include "engine/graphics/Mesh.h"

namespace velmora {
namespace {

using RoomShellBaker::Opening;
using RoomShellBaker::Shell;
using RoomShellBaker::Surface;

/// A surface as a rectangle in its own plane: `origin` + u * `across` + v * `up`, facing `normal`.
struct Plane {
    Vec3 origin;
    Vec3 across;
    Vec3 up;
    Vec3 normal;
    Vec2 size;
};

// In each case `across` runs to the right and `up` upwards for someone in the room who faces the
// surface, so that `up` x `across` is `normal`. Cell relies on this for its winding: a new or
// changed case must keep it, or the surface would be drawn from behind.
Plane PlaneOf(const Shell& shell, Surface surface) {
    const float w = shell.width / 2;
    const float d = shell.depth / 2;
    switch (surface) {
    case Surface::Floor: return {{-w, 0, -d}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {shell.width, shell.depth}};
    case Surface::Ceiling:
        return {{-w, shell.height, d}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}, {shell.width, shell.depth}};
    case Surface::Back: return {{-w, 0, d}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {shell.width, shell.height}};
    case Surface::Left: return {{-w, 0, -d}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {shell.depth, shell.height}};
    case Surface::Right: return {{w, 0, d}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}, {shell.depth, shell.height}};
    }
    return {};
}

/// The opening in the wall's own coordinates, from its start.
Rect HoleOf(const Opening& opening, const Plane& plane) {
    // The right wall runs from the back to the front, so its positions count the other way.
    const float centre = opening.wall == Surface::Right ? -opening.x : opening.x;
    // Positions count from the wall's middle, the hole from its start. On a right wall 6 deep, an
    // opening 1 wide at x = 1 has its centre at -1, so the hole runs from -1 - 0.5 + 3 = 1.5 to
    // 2.5.
    const Rect hole(centre - opening.width / 2 + plane.size.x / 2, opening.bottom, opening.width, opening.height);
    // An edge may lie exactly on the wall's border, as a door's does with `bottom` at 0.
    if (opening.width <= 0 || opening.height <= 0 || hole.x < 0 || hole.y < 0 || hole.XMax() > plane.size.x ||
        hole.YMax() > plane.size.y) {
        throw std::invalid_argument(Format("An opening of {0} by {1} at {2} does not fit in its wall", opening.width,
                                           opening.height, opening.x));
    }
    return hole;
}

// Holds the plane by reference, so the plane has to outlive it. `tile` is a divisor and must not
// be 0, which Bake sees to.
struct Builder {
    const Plane& plane;
    float tile;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> triangles;

    Vec3 At(float u, float v) const { return plane.origin + plane.across * u + plane.up * v; }

    /// A quad whose corners are given counter-clockwise seen from where it faces.
    void Quad(const std::array<Vec3, 4>& corners, Vec3 normal, const std::array<Vec2, 4>& uv) {
        // Quads share no vertices, so each keeps its own normal and texture coordinates where it
        // meets another at an edge.
        const auto first = static_cast<uint32_t>(vertices.size());
        for (size_t i = 0; i < 4; ++i) {
            vertices.push_back(corners[i]);
            normals.push_back(normal);
            uvs.push_back(uv[i] / tile);
        }
        // Clockwise seen from the front, as the engine draws.
        triangles.insert(triangles.end(), {first, first + 3, first + 2, first, first + 2, first + 1});
    }

    // The texture coordinates are the place on the whole surface, so the picture runs on from cell
    // to cell. With a tile of 2, u = 3 becomes 1.5 repeats.
    void Cell(float u0, float v0, float u1, float v1) {
        Quad({At(u0, v0), At(u1, v0), At(u1, v1), At(u0, v1)}, plane.normal,
             {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}});
    }

    /// The sides of a hole, going back from the wall's face by the wall's thickness.
    void Reveals(const Rect& hole, float thickness) {
        const Vec3 back = -plane.normal * thickness;
        const auto side = [&](Vec3 a, Vec3 b, Vec3 facing, float length) {
            Quad({a, b, b + back, a + back}, facing, {{{0, 0}, {length, 0}, {length, thickness}, {0, thickness}}});
        };
        const Vec3 bl = At(hole.x, hole.y);
        const Vec3 br = At(hole.XMax(), hole.y);
        const Vec3 tr = At(hole.XMax(), hole.YMax());
        const Vec3 tl = At(hole.x, hole.YMax());
        // In turn the lower, the `across` start, the upper and the `across` end side, each with
        // its normal towards the middle of the hole.
        side(br, bl, plane.up, hole.width);
        side(bl, tl, plane.across, hole.height);
        side(tl, tr, -plane.up, hole.width);
        side(tr, br, -plane.across, hole.height);
    }
};

// The grid lines along one axis: the surface's two borders and both edges of each hole. A hole
// from 3.5 to 4.5 in a width of 8 gives 0, 3.5, 4.5, 8. Equal values are merged, which needs them
// sorted, since a repeated line would make cells of no width.
std::vector<float> Cuts(float size, const std::vector<Rect>& holes, bool across) {
    std::vector<float> cuts{0, size};
    for (const Rect& hole : holes) {
        cuts.push_back(across ? hole.x : hole.y);
        cuts.push_back(across ? hole.XMax() : hole.YMax());
    }
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

} // namespace

Ptr<Mesh> RoomShellBaker::Bake(const Shell& shell, Surface surface) {
    const Plane plane = PlaneOf(shell, surface);
    std::vector<Rect> holes;
    for (const Opening& opening : shell.openings) {
        // Checked for the openings of all surfaces, whichever one is baked; whether an opening
        // fits is checked only for the surface at hand.
        if (opening.wall == Surface::Floor || opening.wall == Surface::Ceiling) {
            throw std::invalid_argument("An opening must be in a wall");
        }
        if (opening.wall == surface) {
            holes.push_back(HoleOf(opening, plane));
        }
    }
    Builder built{plane, shell.tile > 0 ? shell.tile : 1, {}, {}, {}, {}};
    const std::vector<float> us = Cuts(plane.size.x, holes, true);
    const std::vector<float> vs = Cuts(plane.size.y, holes, false);
    for (size_t i = 0; i + 1 < us.size(); ++i) {
        for (size_t j = 0; j + 1 < vs.size(); ++j) {
            // As every hole edge is a grid line, a cell lies wholly inside or outside a hole, and
            // its middle decides without touching an edge. One hole in the middle of a wall leaves
            // 8 of 9 cells.
            const Vec2 middle((us[i] + us[i + 1]) / 2, (vs[j] + vs[j + 1]) / 2);
            if (std::ranges::none_of(holes, [&](const Rect& hole) { return hole.Contains(middle); })) {
                built.Cell(us[i], vs[j], us[i + 1], vs[j + 1]);
            }
        }
    }
    for (const Rect& hole : holes) {
        built.Reveals(hole, shell.wallThickness);
    }
    Ptr<Mesh> mesh = New<Mesh>();
    mesh->SetName(EnumName(surface));
    mesh->SetVertices(std::move(built.vertices));
    mesh->SetNormals(std::move(built.normals));
    mesh->SetUvs(std::move(built.uvs));
    mesh->SetTriangles(std::move(built.triangles));
    return mesh;
}

} // namespace velmora
