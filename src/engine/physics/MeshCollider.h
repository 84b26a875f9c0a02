#pragma once

#include "engine/physics/Collider.h"

namespace velmora {

class Mesh;

/// The triangles of a mesh, hit from either side, so that a ray from inside a closed mesh finds its wall.
class MeshCollider : public Collider {
    DESCRIBED(MeshCollider, Collider)

public:
    const Ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(Ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
    Bounds WorldBounds() const override;

private:
    Ptr<Mesh> _mesh;
};

} // namespace velmora
