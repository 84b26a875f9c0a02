/*
 * Forwards to the engine's input and chooses the source of the position by finger count.
 */
#include "services/input/TouchHandler.h"

#include "engine/input/Input.h"

namespace velmora {

bool DeviceTouchHandler::IsTouchDown() const {
    return Input::IsPointerDown();
}

bool DeviceTouchHandler::IsTouchUp() const {
    return Input::IsPointerUp();
}

bool DeviceTouchHandler::IsTouching() const {
    return Input::IsPointerHeld();
}

int DeviceTouchHandler::TouchCount() const {
    return Input::TouchCount();
}

Vec2 DeviceTouchHandler::TouchPosition() const {
    // From two fingers on, the position is that of touch 0; below that it is the pointer's.
    return Input::TouchCount() < 2 ? Input::PointerPosition() : Input::GetTouch(0).position;
}

} // namespace velmora
