#pragma once

#include "engine/canvas/events/PointerEvents.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Finds objects other than graphics under the pointer, while it is enabled. Overrides of the callbacks call these.
class Raycaster : public Component {
    DESCRIBED(Raycaster, Component)

public:
    /// Appends what lies under the event's position. The event system sorts the whole list afterwards.
    virtual void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Lets the pointer reach the colliders that the camera on its object sees.
class PhysicsRaycaster : public Raycaster {
    DESCRIBED(PhysicsRaycaster, Raycaster)

public:
    Ref<Camera> EventCamera() const;
    uint32_t EventMask() const { return _eventMask; }
    void SetEventMask(uint32_t mask) { _eventMask = mask; }
    /// Sets the mask from layer names, such as "all -UI".
    void SetEventLayers(const std::string& names);
    /// The layers in both the event mask and the camera's culling mask.
    uint32_t FinalEventMask() const;
    /// How many of the nearest hits count; 0 for all.
    int MaxRayIntersections() const { return _maxRayIntersections; }
    void SetMaxRayIntersections(int count) { _maxRayIntersections = count; }

    /// Appends its hits nearest first.
    void Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) override;

private:
    uint32_t _eventMask = ~0u;
    int _maxRayIntersections = 0;
};

} // namespace velmora
