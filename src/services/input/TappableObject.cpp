#include "services/input/TappableObject.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "services/input/TouchCoordinator.h"
#include "services/input/TouchInput.h"

namespace velmora {

namespace {

struct SharedState {
    std::string tapEventPrefix;
    bool disabled = false;
    TouchCoordinator touchCoordinator;
};

Global<SharedState> shared;

} // namespace

void TappableObject::SetTapEventPrefix(std::string prefix) {
    shared->tapEventPrefix = std::move(prefix);
}

void TappableObject::SetDisabled(bool disabled) {
    shared->disabled = disabled;
}

bool TappableObject::Disabled() {
    return shared->disabled;
}

void TappableObject::OnPointerDown(PointerEventData&) {
    if (shouldDebounce && !shared->touchCoordinator.OnTouchDown(GetGameObject())) {
        return;
    }
    HandleTapStarted();
    _isHolding = false;
    if (GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(WaitForHold());
    }
}

void TappableObject::OnBeginDrag(PointerEventData&) {
    StopAllCoroutines();
    if (_isHolding) {
        HandleTapHoldDragStarted();
    }
}

void TappableObject::OnPointerUp(PointerEventData& event) {
    StopAllCoroutines();
    if (shouldDebounce && !shared->touchCoordinator.OnTouchUp(GetGameObject())) {
        return;
    }
    if (_isHolding) {
        HandleTapHoldEnded();
    }
    // A finger that lifts where it pressed taps what it pressed, though that moved from under it meanwhile: a home's
    // icon takes its place again when a tip beside it goes at the touch. One that slid off it taps nothing.
    const bool stayed = glm::distance(event.position, event.pressPosition) < EventSystem::Current().DragThreshold();
    if ((stayed || IsPointerOver(event)) && !event.dragging && !TouchInput::MultiTouchUntilLifted()) {
        HandleTapEnded();
    }
    _isHolding = false;
}

void TappableObject::OnDisable() {
    // An object put away under the finger never gets its release: were it to keep the touch, the next press on any
    // other tappable would be refused, and a player's tap on a room's icon would do nothing.
    shared->touchCoordinator.GiveUp(GetGameObject());
}

void TappableObject::HandleTapStarted() {
    Send("OnObjectTapped");
}

void TappableObject::HandleTapHoldStarted() {
    Send("OnObjectTapHoldStarted");
}

void TappableObject::HandleTapHoldDragStarted() {
    Send("OnObjectTapHoldDragStarted");
}

void TappableObject::HandleTapHoldEnded() {
    Send("OnObjectTapHoldEnded");
}

void TappableObject::HandleTapEnded() {
    Send("OnObjectTapEnded");
}

Routine TappableObject::WaitForHold() {
    const double tapStartTime = Time::PreciseNow();
    while (!_isHolding && !TouchInput::MultiTouchUntilLifted()) {
        const std::chrono::duration<double> held(Time::PreciseNow() - tapStartTime);
        if (held > std::chrono::milliseconds(milisecondsBeforeHoldTriggers)) {
            _isHolding = true;
            HandleTapHoldStarted();
        }
        co_yield NextFrame();
    }
}

bool TappableObject::IsPointerOver(const PointerEventData& event) const {
    const Ref<Camera> camera = event.PressEventCamera();
    if (!camera) {
        return false;
    }
    const uint32_t layers = ~(1u << Layers::FromName("Ignore Raycast"));
    return std::ranges::any_of(
        Physics::RaycastAll(camera->ScreenPointToRay(event.position), Physics::kUnlimited, layers),
        [this](const RaycastHit& hit) { return hit.collider->GetGameObject() == GetGameObject(); });
}

void TappableObject::Send(std::string_view message) {
    if (!Enabled() || shared->disabled) {
        return;
    }
    GameObject* receiver = listener ? listener.Get() : GetGameObject();
    receiver->SendMessage(Concat(shared->tapEventPrefix, message), Value(Ref<Object>(this)));
}

DESCRIBE(TappableObject) {
    FIELD(milisecondsBeforeHoldTriggers);
    OPTIONAL_FIELD(listener);
    FIELD(shouldDebounce);
}

} // namespace velmora
