/*
 * Casts rays at a turned and scaled box by taking the ray into the object's own space, where the
 * box lies along the axes. The local box is worked out afresh on each call, so it follows the
 * renderer until a centre or size is set.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

constexpr Bounds kUnitCube{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};

struct Entry {
    float distance = -Physics::kUnlimited;
    Vec3 normal;
};

/// Where a line first lies between all three pairs of a box's faces, in lengths of its direction.
std::optional<Entry> Enter(const Bounds& box, Vec3 origin, Vec3 direction) {
    Entry entry;
    float exit = Physics::kUnlimited;
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = box.center[axis] - origin[axis];
        // A line parallel to these faces lies between them everywhere or nowhere, and has no
        // crossing to divide for.
        if (direction[axis] == 0) {
            if (std::abs(toCenter) > box.extents[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float middle = toCenter / direction[axis];
        const float reach = std::abs(box.extents[axis] / direction[axis]);
        // The latest entry and the earliest exit count. From x = -2 along +X to a unit cube at 0,
        // middle is 2 and reach 0.5, so the line enters at 1.5 with normal -X.
        if (middle - reach > entry.distance) {
            entry = {middle - reach, {}};
            entry.normal[axis] = direction[axis] > 0 ? -1 : 1;
        }
        exit = std::min(exit, middle + reach);
    }
    // A negative entry means that the ray starts inside the box or past it; an entry after the
    // exit means a miss.
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

} // namespace

Bounds BoxCollider::LocalBox() const {
    // Setting just one of the two already ends the fit to the renderer, and the other comes from
    // the unit cube.
    if (_center || _size) {
        return {_center.value_or(kUnitCube.center), glm::abs(_size.value_or(kUnitCube.Size())) / 2.f};
    }
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    return renderer ? renderer->LocalBounds() : kUnitCube;
}

Bounds BoxCollider::WorldBounds() const {
    return LocalBox().Transformed(GetTransform()->LocalToWorld());
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) {
    const Mat4 toWorld = GetTransform()->LocalToWorld();
    if (glm::determinant(toWorld) == 0) {
        return std::nullopt;
    }
    const Mat4 toLocal = glm::inverse(toWorld);
    // The local direction is deliberately not normalised: distances along it then equal those
    // along the world ray.
    const std::optional<Entry> entry =
        Enter(LocalBox(), toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0));
    if (!entry || entry->distance > maxDistance) {
        return std::nullopt;
    }
    // The inverse transpose keeps the normal perpendicular to its face under uneven scale.
    const Vec3 normal = glm::normalize(Vec3(glm::transpose(toLocal) * Vec4(entry->normal, 0)));
    return RaycastHit{this, ray.PointAt(entry->distance), normal, entry->distance};
}

DESCRIBE(BoxCollider) {
    PROPERTY(Center);
    PROPERTY(Size);
}

} // namespace velmora
