/*
 * Keeps a roster that each collider joins in its constructor, and answers ray casts by asking the
 * enabled ones in turn.
 */
#include "engine/physics/Collider.h"

#include "engine/graphics/Roster.h"
#include "engine/scene/GameObject.h"

namespace velmora {
namespace {

Global<Roster<Collider>> colliders;

} // namespace

Collider::Collider() {
    colliders->Add(this);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : colliders->Enabled()) {
        // The shift binds tighter than the &, so this tests the layer's own bit: a mask of 4
        // admits layer 2 alone.
        if ((layerMask >> collider->GetGameObject()->Layer() & 1) == 0) {
            continue;
        }
        if (std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance)) {
            hits.push_back(std::move(*hit));
        }
    }
    // Being stable, the sort leaves hits at equal distances in roster order.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

DESCRIBE(Collider) {
    FIELD(isTrigger);
}

} // namespace velmora
