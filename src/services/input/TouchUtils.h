#pragma once

#include "engine/core/Math.h"

/// What two fingers did since the last frame. Each answers zero when an index names no touch.
namespace velmora::TouchUtils {

/// In pixels; positive when the fingers move together.
float GetPinchDistanceChange(int firstTouchIndex, int secondTouchIndex);
/// The point between the fingers as they were in the last frame.
Vec2 GetPinchCenter(int firstTouchIndex, int secondTouchIndex);
/// In radians, anticlockwise.
float GetAngleChange(int firstTouchIndex, int secondTouchIndex);

} // namespace velmora::TouchUtils
