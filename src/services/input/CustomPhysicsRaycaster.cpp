/*
 * Reorders the base raycaster's hits by priority when the custom order is on, then writes each
 * hit's rank into its distance.
 */
#include "services/input/CustomPhysicsRaycaster.h"

#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

RaycastPriority PriorityOf(const RaycastResult& result) {
    const Ref<IRaycastPriorityProvider> provider = result.gameObject->GetComponent<IRaycastPriorityProvider>();
    return provider ? provider->CustomRaycastPriority() : RaycastPriority::Normal;
}

} // namespace

void CustomPhysicsRaycaster::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
    PhysicsRaycaster::Raycast(event, results);
    if (!_useCustomOrder) {
        return;
    }
    // Stable, so hits of equal priority keep the order that the base raycaster gave them.
    std::ranges::stable_sort(results, {}, PriorityOf);
    // The event system sorts by distance afterwards, and must keep this order.
    for (size_t i = 0; i < results.size(); ++i) {
        // A Normal hit at 2 and a High one at 5 become High at 0 and Normal at 1.
        results[i].distance = static_cast<float>(i);
    }
}

DESCRIBE(FixedRaycastPriority) {
    FIELD(priority);
}

DESCRIBE(CustomPhysicsRaycaster) {
    FIELD(_useCustomOrder);
}

} // namespace velmora
