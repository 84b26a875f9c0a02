#pragma once

#include "engine/canvas/events/Raycaster.h"

namespace velmora {

NAMED_ENUM(RaycastPriority, Highest, High, Normal, Low, Lowest);

/// Implemented by a component whose object should be hit before or after others. One without it counts as Normal.
class IRaycastPriorityProvider : public Interface {
public:
    virtual RaycastPriority CustomRaycastPriority() const = 0;
};

/// A physics raycaster that can give the pointer to the nearest object of the highest priority, rather than to the
/// nearest of all.
class CustomPhysicsRaycaster : public PhysicsRaycaster {
    DESCRIBED(CustomPhysicsRaycaster, PhysicsRaycaster)

public:
    bool UseCustomOrder() const { return _useCustomOrder; }
    void SetUseCustomOrder(bool use) { _useCustomOrder = use; }

    void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;

private:
    bool _useCustomOrder = false;
};

} // namespace velmora
