#pragma once

#include "engine/canvas/events/Raycaster.h"

namespace velmora {

NAMED_ENUM(RaycastPriority, Highest, High, Normal, Low, Lowest);

/// Implemented by a component whose object should be hit before or after others. One without it counts as Normal.
class IRaycastPriorityProvider : public Interface {
public:
    virtual RaycastPriority CustomRaycastPriority() const = 0;
};

/// Gives its object a priority set in the template, as the room's call-to-action icons have: drawn over everything
/// in front of their cell, they take the tap before it too.
class FixedRaycastPriority : public Component, public IRaycastPriorityProvider {
    DESCRIBED(FixedRaycastPriority, Component)

public:
    RaycastPriority CustomRaycastPriority() const override { return priority; }

    RaycastPriority priority = RaycastPriority::Normal;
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
