/*
 * Listens to the unvalidated move event while enabled, so a touch that a validator refused still
 * moves the camera. The finger count picks the gesture: one finger shifts the object's position,
 * more change the camera's orthographic size.
 */
#include "services/input/SimpleCameraController.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "services/device/DeviceUtils.h"
#include "services/input/TouchInput.h"
#include "services/input/TouchUtils.h"

namespace velmora {

void SimpleCameraController::OnEnable() {
    TouchInput::UnvalidatedTouchMove() += Bind(this, &SimpleCameraController::OnTouchMove);
}

void SimpleCameraController::OnDisable() {
    TouchInput::UnvalidatedTouchMove() -= Bind(this, &SimpleCameraController::OnTouchMove);
}

void SimpleCameraController::OnTouchMove(const TouchEventData& touch) {
    if (TouchInput::TouchCount() == 1) {
        Drag(touch);
    } else if (TouchInput::TouchCount() > 1) {
        Pinch();
    }
}

void SimpleCameraController::Drag(const TouchEventData& touch) {
    const Ref<Camera> camera = Camera::Main();
    // Subtracting the movement in world units shifts the camera against the finger, so the scene
    // appears to follow it.
    const Vec3 moved = camera->ScreenToWorldPoint(Vec3(touch.TouchPosition, 0)) -
                       camera->ScreenToWorldPoint(Vec3(touch.LastTouchPosition, 0));
    GetTransform()->SetPosition(glm::clamp(GetTransform()->Position() - moved, MinBounds, MaxBounds));
}

void SimpleCameraController::Pinch() {
    const auto longSide = static_cast<float>(std::max(DeviceUtils::ScreenWidth(), DeviceUtils::ScreenHeight()));
    // Dividing by the longer screen side makes the pinch independent of resolution: with sizes
    // from 2 to 10, a change of 500 pixels on a 2000-pixel side gives 0.25 * 8 = 2.
    const float change = TouchUtils::GetPinchDistanceChange(0, 1) / longSide * (MaxSize - MinSize);
    float& size = GetComponent<Camera>()->orthographicSize;
    size = glm::clamp(size + change, MinSize, MaxSize);
}

DESCRIBE(SimpleCameraController) {
    FIELD(MinBounds);
    FIELD(MaxBounds);
    FIELD(MinSize);
    FIELD(MaxSize);
}

} // namespace velmora
