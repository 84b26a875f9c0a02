#include "services/input/TouchUtils.h"

#include "core/extensions/ListExtensions.h"
#include "engine/input/Input.h"

namespace velmora {

namespace {

bool AreTouches(int first, int second) {
    return ContainsIndex(Input::Touches(), first) && ContainsIndex(Input::Touches(), second);
}

Vec2 Position(int index) {
    return Input::GetTouch(index).position;
}

Vec2 PreviousPosition(int index) {
    return Position(index) - Input::GetTouch(index).deltaPosition;
}

} // namespace

float TouchUtils::GetPinchDistanceChange(int firstTouchIndex, int secondTouchIndex) {
    if (!AreTouches(firstTouchIndex, secondTouchIndex)) {
        return 0;
    }
    return glm::distance(PreviousPosition(firstTouchIndex), PreviousPosition(secondTouchIndex)) -
           glm::distance(Position(firstTouchIndex), Position(secondTouchIndex));
}

Vec2 TouchUtils::GetPinchCenter(int firstTouchIndex, int secondTouchIndex) {
    if (!AreTouches(firstTouchIndex, secondTouchIndex)) {
        return Vec2(0);
    }
    return (PreviousPosition(firstTouchIndex) + PreviousPosition(secondTouchIndex)) / 2.f;
}

float TouchUtils::GetAngleChange(int firstTouchIndex, int secondTouchIndex) {
    if (!AreTouches(firstTouchIndex, secondTouchIndex)) {
        return 0;
    }
    const Vec2 previous = Normalized(PreviousPosition(firstTouchIndex) - PreviousPosition(secondTouchIndex));
    const Vec2 current = Normalized(Position(firstTouchIndex) - Position(secondTouchIndex));
    const float angle = std::acos(glm::dot(previous, current));
    if (std::isnan(angle)) {
        return 0;
    }
    return previous.x * current.y - previous.y * current.x < 0 ? -angle : angle;
}

} // namespace velmora
