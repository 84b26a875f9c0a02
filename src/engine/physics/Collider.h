#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/scene/Component.h"

namespace velmora {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// A shape that rays can hit.
class Collider : public Component {
    DESCRIBED(Collider, Component)

public:
    Collider();

    /// A ray that starts inside the shape does not hit it.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) = 0;
    virtual Bounds WorldBounds() const = 0;

    bool isTrigger = false;
};

/// Ray casts against the colliders that are active and enabled, and whose layer is in the mask.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited, uint32_t layerMask = ~0u);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, uint32_t layerMask = ~0u);

} // namespace Physics

} // namespace velmora
