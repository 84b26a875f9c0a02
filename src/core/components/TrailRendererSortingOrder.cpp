/*
 * Applies the layer and the order to the trail once, at `Start`, so a later change of the fields
 * does not reach it.
 */
#include "core/components/TrailRendererSortingOrder.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/particles/TrailRenderer.h"

namespace velmora {

void TrailRendererSortingOrder::Start() {
    const Ref<TrailRenderer> trail = GetRequiredComponent<TrailRenderer>(this);
    if (!sortingLayerName.empty()) {
        trail->SetSortingLayerName(sortingLayerName);
    }
    if (sortingOrderInLayer != 0) {
        trail->SetSortingOrder(sortingOrderInLayer);
    }
}

DESCRIBE(TrailRendererSortingOrder) {
    FIELD(sortingLayerName);
    FIELD(sortingOrderInLayer);
}

} // namespace velmora
