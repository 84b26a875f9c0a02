/*
 * Reduces the collider to a ball in the world, which both the bounds and the ray test start from.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

namespace velmora {

std::pair<Vec3, float> SphereCollider::WorldBall() const {
    // A mirrored object has negative scale, which must not make the radius negative.
    const Vec3 scale = glm::abs(GetTransform()->LossyScale());
    const float largest = std::max({scale.x, scale.y, scale.z});
    return {Vec3(GetTransform()->LocalToWorld() * Vec4(_center, 1)), std::abs(_radius) * largest};
}

Bounds SphereCollider::WorldBounds() const {
    const auto [center, radius] = WorldBall();
    return {center, Vec3(radius)};
}

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) {
    const auto [center, radius] = WorldBall();
    const Vec3 toCenter = center - ray.origin;
    if (glm::dot(toCenter, toCenter) <= radius * radius) {
        return std::nullopt;
    }
    // This projection and the steps after it rely on a direction of unit length.
    const float along = glm::dot(toCenter, ray.direction);
    const float miss = glm::dot(toCenter, toCenter) - along * along;
    // The origin is known to be outside by now, so a centre behind it rules out a hit.
    if (along < 0 || miss > radius * radius) {
        return std::nullopt;
    }
    // With a radius of 5 and a centre 5 ahead and 3 aside, miss is 9 and the distance is 5 - 4 =
    // 1.
    const float distance = along - std::sqrt(radius * radius - miss);
    if (distance > maxDistance) {
        return std::nullopt;
    }
    const Vec3 point = ray.PointAt(distance);
    return RaycastHit{this, point, glm::normalize(point - center), distance};
}

DESCRIBE(SphereCollider) {
    PROPERTY(Center);
    PROPERTY(Radius);
}

} // namespace velmora
