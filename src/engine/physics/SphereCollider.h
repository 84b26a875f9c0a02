#pragma once

#include "engine/physics/Collider.h"

namespace velmora {

/// A ball that moves with its object and grows with the largest axis of its scale.
class SphereCollider : public Collider {
    DESCRIBED(SphereCollider, Collider)

public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
    Bounds WorldBounds() const override;

private:
    /// The centre and radius in the world.
    std::pair<Vec3, float> WorldBall() const;

    Vec3 _center;
    float _radius = 0.5f;
};

} // namespace velmora
