/*
 * Lets one finger slide the rail camera and two fingers zoom it. When a touch begins, the base
 * state judges from its raycast hits whether it landed on the interface, and keeps the verdict in
 * _validTouch until a touch ends. Both gestures need that flag, no game landscape and no dialog
 * before they start. Their Update then reads the controller's present offset or zoom, takes off
 * the fingers' share and writes it back. Initialize has to run first, since it sets the controller
 * and subscribes to the touch events that Dispose lets go.
 */
#include "home/camera/UserControlStates.h"

#include "engine/app/Screen.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "home/camera/RailCameraControllerSettings.h"
#include "home/camera/UniversalCameraController.h"
#include "render/pipeline/RenderSystem.h"
#include "services/device/DeviceUtils.h"
#include "services/input/TouchInput.h"
#include "services/input/TouchUtils.h"
#include "ui/dialogs/Dialog.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

/// The drag's sweep never widens beyond this field of view, so a wide lens does not make it twitchy.
constexpr float kDragFovLimit = 45;

/// A touch that begins on an interface element that catches rays never moves the camera.
bool BlocksTouch(const RaycastResult& hit) {
    const Ref<GameObject> object = hit.gameObject;
    if (!object || !object->ActiveInHierarchy() || !Ref<Transform>(object->GetTransform()).Is<RectTransform>()) {
        return false;
    }
    // Only the object's own group is asked, not its parents'; an interface element without one
    // blocks the touch.
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    return !group || group->BlocksRaycasts();
}

bool DialogShowing() {
    const Ref<ViewManager> views = ViewManager::Main();
    return views && views->GetViewComponent<Dialog>();
}

} // namespace

void BaseUserControlState::Initialize(const Ref<UniversalCameraController>& controller) {
    _controller = controller;
    TouchInput::TouchBegin() += Bind(this, &BaseUserControlState::HandleTouchBegin);
    TouchInput::TouchEnd() += Bind(this, &BaseUserControlState::HandleTouchEnd);
}

void BaseUserControlState::Dispose() {
    TouchInput::TouchBegin() -= Bind(this, &BaseUserControlState::HandleTouchBegin);
    TouchInput::TouchEnd() -= Bind(this, &BaseUserControlState::HandleTouchEnd);
}

void BaseUserControlState::HandleTouchBegin(const TouchEventData& touch) {
    _validTouch = std::ranges::none_of(touch.RaycastResultHits, BlocksTouch);
}

void BaseUserControlState::HandleTouchEnd(const TouchEventData&) {
    _validTouch = false;
}

bool BaseUserControlState::CommonRequirementsMet() const {
    return _validTouch && !DeviceUtils::IsGameLandscapeOrientation() && !DialogShowing();
}

bool DragRailCameraState::MeetsRequirements() {
    return CommonRequirementsMet() && TouchInput::TouchCount() == 1;
}

bool DragRailCameraState::IsComplete() {
    // The count comes first because GetTouch(0) needs a touch to read. A second finger does not
    // end the drag by itself.
    if (Input::TouchCount() == 0) {
        return true;
    }
    const TouchPhase phase = Input::GetTouch(0).phase;
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

void DragRailCameraState::Update() {
    const Ref<Camera> camera = _controller->GetCamera();
    if (!camera) {
        return;
    }
    const RailCameraControllerSettings& settings = RailCameraControllerSettings::Instance();
    const Vec2 delta = TouchInput::TouchDeltaPosition();
    const auto [low, high] = _controller->GetDragBoundsXFromFOV(std::min(camera->fieldOfView, kDragFovLimit));
    const float range = high - low;
    // Zooming shrinks the step: at zoom 0 the factor is 1, at zoom 1 with a maxZoom of 3 it is
    // 1/4.
    const float k = 1 / (_controller->ZoomLevel() * settings.maxZoom + 1);
    const float height = static_cast<float>(Screen::Height());
    // Both axes divide by the height, so equal finger travel gives equal steps: 96 pixels on a
    // height of 1920, at panSpeed 1 and no zoom, take off a tenth of the range.
    _controller->SetDragOffsetX(_controller->DragOffsetX() - k * range * (delta.x / height * 2 * settings.panSpeed));
    _controller->SetDragOffsetY(_controller->DragOffsetY() - k * range * (delta.y / height * 2 * settings.panSpeed));
    RenderSystem::Instance().RestartAutoPause();
}

bool ZoomRailCameraState::TwoTouches() {
    return TouchInput::TouchCount() == 2;
}

bool ZoomRailCameraState::MeetsRequirements() {
    return CommonRequirementsMet() && TwoTouches();
}

bool ZoomRailCameraState::IsComplete() {
    return !TwoTouches();
}

void ZoomRailCameraState::Update() {
    float zoom = _controller->ZoomLevel();
    if (TwoTouches()) {
        const float change = TouchUtils::GetPinchDistanceChange(0, 1);
        const float longest = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
        // A change of 192 pixels on a longest side of 1920, at sensitivity 1, lowers the zoom by
        // 0.1.
        zoom -= change / longest * RailCameraControllerSettings::Instance().zoomSensitivity;
    }
    _controller->SetZoomLevel(Clamp01(zoom));
    RenderSystem::Instance().RestartAutoPause();
}

} // namespace velmora
