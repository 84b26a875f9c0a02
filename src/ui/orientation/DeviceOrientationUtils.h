#pragma once

#include "engine/app/Screen.h"
#include "engine/scene/Routine.h"

/// Turns the screen, and waits for it.
namespace velmora::DeviceOrientationUtils {

void RotateDevice(ScreenOrientation newOrientation);
/// Whether the screen may turn this way by itself.
bool IsOrientationEnabled(ScreenOrientation orientation);
/// Replaces AutoRotation by a fixed orientation while the screen shows one that it may not turn to.
ScreenOrientation SanitizeAutoRotateOrientation(ScreenOrientation orientation);
ScreenOrientation SuggestAutoRotationOrientation();
bool HasRotatedTo(ScreenOrientation targetOrientation);
/// It has no time limit.
Routine WaitForRotationChange(ScreenOrientation targetOrientation, Action<> onComplete = {});

} // namespace velmora::DeviceOrientationUtils
