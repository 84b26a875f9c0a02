/*
 * Deforms meshes in place, measured from the position of the filter's own object. Each concrete
 * filter returns early when disabled, takes the vertices to the world, and works there. The two
 * that move vertices bring them back through the inverse matrix, so `toWorld` must be invertible;
 * the third changes normals only. The base class also keeps the list of makers that use the
 * filter.
 */
#include "engine/meshes/MeshBlueprintFilter.h"

#include "engine/core/Noise.h"
#include "engine/graphics/Mesh.h"
#include "engine/meshes/Matrix4x4Utils.h"
#include "engine/meshes/MeshBlueprintMaker.h"
#include "engine/scene/Transform.h"

namespace velmora {

namespace {

// Gives zero for a vector too short to divide by, so a vertex sitting on the filter's centre
// yields no direction instead of NaN.
Vec3 Unit(Vec3 direction) {
    const float length = glm::length(direction);
    return length > 0.00001f ? direction / length : Vec3(0);
}

std::vector<Vec3> ToWorld(const std::vector<Vec3>& vertices, const Mat4& toWorld) {
    std::vector<Vec3> world;
    world.reserve(vertices.size());
    for (const Vec3& vertex : vertices) {
        world.push_back(Matrix4x4Utils::TransformPoint(toWorld, vertex));
    }
    return world;
}

std::vector<Vec3> Back(const std::vector<Vec3>& world, const Mat4& toWorld) {
    const Mat4 toLocal = glm::inverse(toWorld);
    std::vector<Vec3> local;
    local.reserve(world.size());
    for (const Vec3& vertex : world) {
        local.push_back(Matrix4x4Utils::TransformPoint(toLocal, vertex));
    }
    return local;
}

} // namespace

void MeshBlueprintFilter::Filter(Mesh& /*mesh*/, const Mat4& /*toWorld*/) {
    throw std::logic_error(Concat(GetType().Name(), " does not say how it filters a mesh"));
}

void MeshBlueprintFilter::Register(MeshBlueprintMaker* maker) {
    // The search matters because a maker's OnValidate runs its OnEnable again, which registers the
    // same maker repeatedly.
    if (maker && std::ranges::find(_associatedMakers, Ref<MeshBlueprintMaker>(maker)) == _associatedMakers.end()) {
        _associatedMakers.emplace_back(maker);
    }
}

void MeshBlueprintFilter::Unregister(MeshBlueprintMaker* maker) {
    std::erase(_associatedMakers, Ref<MeshBlueprintMaker>(maker));
}

float MeshNoiseFilter::PerlinNoise(float x, float y, float z) {
    // The offsets keep the axes apart: at (2, 2, 2) the pairs become (2, 1002), (2, 5002) and
    // (1002, 5002) with their mirrors, where without them all six samples would be the same one.
    y += 1000;
    z += 5000;
    // The namespace must be spelled out, since this member function hides the two-argument one.
    const float sum = velmora::PerlinNoise(x, y) + velmora::PerlinNoise(x, z) + velmora::PerlinNoise(y, z) +
                      velmora::PerlinNoise(y, x) + velmora::PerlinNoise(z, x) + velmora::PerlinNoise(z, y);
    return sum / 6;
}

void MeshNoiseFilter::Filter(Mesh& mesh, const Mat4& toWorld) {
    if (!Enabled()) {
        return;
    }
    const Vec3 centre = GetTransform()->Position();
    const std::vector<Vec3>& normals = mesh.Normals();
    std::vector<Vec3> world = ToWorld(mesh.Vertices(), toWorld);
    // The loop reads normals by vertex index, so a shorter list would be read past its end.
    if (normals.size() != world.size()) {
        throw std::invalid_argument("A noise filter needs a normal for every vertex");
    }
    for (size_t i = 0; i < world.size(); ++i) {
        const Vec3 at = (centre + world[i]) * frequency;
        world[i] += normals[i] * PerlinNoise(at.x, at.y, at.z) * magnitude;
    }
    mesh.SetVertices(Back(world, toWorld));
}

void MeshSpherizeFilter::Filter(Mesh& mesh, const Mat4& toWorld) {
    if (!Enabled()) {
        return;
    }
    const Vec3 centre = GetTransform()->Position();
    std::vector<Vec3> world = ToWorld(mesh.Vertices(), toWorld);
    // The farthest distance has to be known before any vertex moves, as it sets the sphere's size
    // for all of them.
    float farthest = 0;
    for (const Vec3& vertex : world) {
        farthest = std::max(farthest, glm::length(vertex - centre));
    }
    for (Vec3& vertex : world) {
        // With farthest 4, radius 1 and strength 0.5, a vertex at distance 2 has its target at 4
        // and moves to 3.
        const Vec3 target = centre + Unit(vertex - centre) * radius * farthest;
        vertex += (target - vertex) * Clamp01(strength);
    }
    mesh.SetVertices(Back(world, toWorld));
    // Moving the vertices changed the surface, so the old normals no longer fit it.
    mesh.RecalculateNormals();
}

void MeshSpherizeNormalsFilter::Filter(Mesh& mesh, const Mat4& toWorld) {
    if (!Enabled()) {
        return;
    }
    const Vec3 centre = GetTransform()->Position();
    const std::vector<Vec3> world = ToWorld(mesh.Vertices(), toWorld);
    // Cutting the inverse to 3x3 drops the translation, which must not affect directions.
    const glm::mat3 toLocal(glm::inverse(toWorld));
    std::vector<Vec3> normals = mesh.Normals();
    // A mesh with too few normals gets zero vectors for the rest, so the loop can index every
    // vertex.
    normals.resize(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        const Vec3 outward = toLocal * Unit(world[i] - centre);
        normals[i] += (outward - normals[i]) * Clamp01(strength);
    }
    mesh.SetNormals(std::move(normals));
}

DESCRIBE(MeshBlueprintFilter) {}

DESCRIBE(MeshNoiseFilter) {
    OPTIONAL_FIELD(magnitude);
    OPTIONAL_FIELD(frequency);
}

DESCRIBE(MeshSpherizeFilter) {
    OPTIONAL_FIELD(strength);
    OPTIONAL_FIELD(radius);
}

DESCRIBE(MeshSpherizeNormalsFilter) {
    OPTIONAL_FIELD(strength);
}

} // namespace velmora
