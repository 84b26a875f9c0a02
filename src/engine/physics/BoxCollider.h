#pragma once

#include "engine/physics/Collider.h"

namespace velmora {

/// A box that moves, turns and scales with its object. Until it is given a centre or a size, it fits the object's
/// renderer, or is the unit cube when there is none.
class BoxCollider : public Collider {
    DESCRIBED(BoxCollider, Collider)

public:
    Vec3 Center() const { return LocalBox().center; }
    void SetCenter(Vec3 center) { _center = center; }
    Vec3 Size() const { return LocalBox().Size(); }
    void SetSize(Vec3 size) { _size = size; }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
    Bounds WorldBounds() const override;

private:
    Bounds LocalBox() const;

    std::optional<Vec3> _center;
    std::optional<Vec3> _size;
};

} // namespace velmora
