/*
 * Keeps the event system's list of raycasters and supplies one that finds colliders. Enabling a
 * component adds it to the list and disabling removes it; in between, the event system calls
 * Raycast with a list that other sources also fill, so results are appended and never cleared.
 */
#include "engine/canvas/events/Raycaster.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace velmora {

void Raycaster::OnEnable() {
    EventSystem::Current()._raycasters.emplace_back(this);
}

void Raycaster::OnDisable() {
    std::erase(EventSystem::Current()._raycasters, Ref(this));
}

Ref<Camera> PhysicsRaycaster::EventCamera() const {
    const Ref<Camera> own = GetComponent<Camera>();
    return own ? own : Camera::Main();
}

void PhysicsRaycaster::SetEventLayers(const std::string& names) {
    _eventMask = Layers::Mask(names);
}

uint32_t PhysicsRaycaster::FinalEventMask() const {
    const Ref<Camera> camera = EventCamera();
    // A culling mask of 0b0110 and an event mask of 0b0011 leave 0b0010.
    return camera ? camera->cullingMask & _eventMask : _eventMask;
}

void PhysicsRaycaster::Raycast(const PointerEventData& event, std::vector<RaycastResult>& results) {
    const Ref<Camera> camera = EventCamera();
    if (!camera || !camera->PixelRect().Contains(event.position)) {
        return;
    }
    std::vector<RaycastHit> hits = Physics::RaycastAll(camera->ScreenPointToRay(event.position),
                                                       camera->farClipPlane - camera->nearClipPlane, FinalEventMask());
    // Cutting the tail keeps the nearest hits; five hits with a limit of 2 leave the first two.
    if (_maxRayIntersections > 0 && std::ssize(hits) > _maxRayIntersections) {
        hits.resize(_maxRayIntersections);
    }
    for (const RaycastHit& hit : hits) {
        // Sorting layer and order keep their defaults, so distance decides between hits of one
        // camera.
        results.push_back({.gameObject = hit.collider->GetGameObject(),
                           .module = this,
                           .camera = camera,
                           .distance = hit.distance,
                           .worldPosition = hit.point,
                           .worldNormal = hit.normal,
                           .screenPosition = event.position});
    }
}

DESCRIBE(Raycaster) {}

DESCRIBE(PhysicsRaycaster) {
    PROPERTY(EventMask);
    SETTER("layers", SetEventLayers);
    PROPERTY(MaxRayIntersections);
}

} // namespace velmora
