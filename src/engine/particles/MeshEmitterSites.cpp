/*
 * Picks random points spread evenly over a mesh's triangles or edges. Update flattens the mesh
 * into a list of corners and a running total of sizes, and Pick searches those totals with a
 * random number. Pick steps through the corners by three or by two according to the stored kind of
 * emission, so Update rebuilds both lists whenever that kind changes.
 */
#include "engine/particles/MeshEmitterSites.h"

#include "engine/core/Random.h"
#include "engine/graphics/Mesh.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr size_t kTriangleCorners = 3;
constexpr size_t kEdgeEnds = 2;

} // namespace

void MeshEmitterSites::Update(const Ptr<Mesh>& mesh, MeshEmission emission) {
    const uint64_t revision = mesh ? mesh->Revision() : 0;
    // The revision catches a mesh that was changed in place, where the pointer stays the same.
    if (mesh == _mesh && revision == _revision && emission == _emission) {
        return;
    }
    _mesh = mesh;
    _revision = revision;
    _emission = emission;
    _corners.clear();
    _totals.clear();
    if (!mesh) {
        return;
    }
    const std::vector<Vec3>& vertices = mesh->Vertices();
    const std::vector<uint32_t>& indices = mesh->Triangles();
    // An incomplete triangle at the end is left out: 7 indices give two triangles.
    for (size_t first = 0; first + kTriangleCorners <= indices.size(); first += kTriangleCorners) {
        const uint32_t a = indices[first], b = indices[first + 1], c = indices[first + 2];
        // Indices come from content, or from code that builds the mesh; one past the vertices names nothing.
        if (std::max({a, b, c}) >= vertices.size()) {
            continue;
        }
        if (emission == MeshEmission::Triangles) {
            AddTriangle(vertices[a], vertices[b], vertices[c]);
        } else {
            AddEdge(vertices[a], vertices[b]);
            AddEdge(vertices[b], vertices[c]);
            AddEdge(vertices[c], vertices[a]);
        }
    }
}

void MeshEmitterSites::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    const float area = glm::length(glm::cross(b - a, c - a)) / 2;
    if (area <= 0) {
        return;
    }
    _corners.insert(_corners.end(), {a, b, c});
    _totals.push_back((_totals.empty() ? 0 : _totals.back()) + area);
}

void MeshEmitterSites::AddEdge(Vec3 a, Vec3 b) {
    const float length = glm::distance(a, b);
    if (length <= 0) {
        return;
    }
    _corners.insert(_corners.end(), {a, b});
    _totals.push_back((_totals.empty() ? 0 : _totals.back()) + length);
}

Vec3 MeshEmitterSites::Pick(Random& random) const {
    if (_totals.empty()) {
        return Vec3(0);
    }
    const float at = random.Value() * _totals.back();
    // The first total above the draw names the site: areas of 1 and 3 give totals of 1 and 4, so a
    // random value of 0.5 lands at 2 and picks the second. The min covers a draw that reaches the
    // last total, above which there is no entry.
    const size_t site =
        std::min(static_cast<size_t>(std::ranges::upper_bound(_totals, at) - _totals.begin()), _totals.size() - 1);
    if (_emission == MeshEmission::Edges) {
        const Vec3* ends = &_corners[site * kEdgeEnds];
        return glm::mix(ends[0], ends[1], random.Value());
    }
    // Folding the square of two draws onto the triangle keeps the points even over its area.
    const Vec3* corners = &_corners[site * kTriangleCorners];
    float u = random.Value(), v = random.Value();
    // Draws of 0.8 and 0.6 lie beyond the diagonal and become 0.2 and 0.4.
    if (u + v > 1) {
        u = 1 - u;
        v = 1 - v;
    }
    return corners[0] + (corners[1] - corners[0]) * u + (corners[2] - corners[0]) * v;
}

} // namespace velmora
