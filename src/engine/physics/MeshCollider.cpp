/*
 * Tests a ray against each triangle of the mesh in world space and keeps the nearest hit, so the
 * cost of a cast grows with the number of triangles.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/graphics/Mesh.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

constexpr float kParallel = 1e-8f;

/// How far along the ray the triangle lies, when the ray crosses it.
std::optional<float> Cross(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = glm::cross(ray.direction, ac);
    const float determinant = glm::dot(ab, p);
    // The determinant's sign tells which side the ray comes from. Comparing its absolute value
    // rejects just the near-parallel rays and lets both sides be hit.
    if (std::abs(determinant) < kParallel) {
        return std::nullopt;
    }
    const Vec3 toOrigin = ray.origin - a;
    const float u = glm::dot(toOrigin, p) / determinant;
    const Vec3 q = glm::cross(toOrigin, ab);
    const float v = glm::dot(ray.direction, q) / determinant;
    // u and v are the weights of b and c, and a has the rest. Points on an edge count as hits,
    // such as u = 0.5 with v = 0.5, halfway between b and c.
    if (u < 0 || v < 0 || u + v > 1) {
        return std::nullopt;
    }
    const float distance = glm::dot(ac, q) / determinant;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace

Bounds MeshCollider::WorldBounds() const {
    return _mesh ? _mesh->GetBounds().Transformed(GetTransform()->LocalToWorld()) : Bounds{};
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) {
    if (!_mesh) {
        return std::nullopt;
    }
    const Mat4 toWorld = GetTransform()->LocalToWorld();
    const std::vector<Vec3>& vertices = _mesh->Vertices();
    const std::vector<uint32_t>& indices = _mesh->Triangles();
    std::optional<RaycastHit> nearest;
    // Adding 2 to i, rather than taking 2 from the unsigned size, keeps an empty list from
    // wrapping round; an incomplete last triple is left out.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) {
            continue;
        }
        // With the corners in the world no inverse is needed, so distances are already those of
        // the given ray.
        const Vec3 a = toWorld * Vec4(vertices[indices[i]], 1);
        const Vec3 b = toWorld * Vec4(vertices[indices[i + 1]], 1);
        const Vec3 c = toWorld * Vec4(vertices[indices[i + 2]], 1);
        const std::optional<float> distance = Cross(ray, a, b, c);
        // Of triangles at equal distance, as on a shared edge, the first in the list wins.
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
            // The normal follows the winding of a, b, c and is not turned towards the ray.
            nearest = RaycastHit{this, ray.PointAt(*distance), glm::normalize(glm::cross(b - a, c - a)), *distance};
        }
    }
    return nearest;
}

DESCRIBE(MeshCollider) {
    PROPERTY(SharedMesh);
}

} // namespace velmora
