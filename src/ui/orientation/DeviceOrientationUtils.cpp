/*
 * Wraps the screen's orientation calls and adds the rules for automatic rotation. That mode counts
 * as reached once the screen shows an orientation that it may turn to by itself.
 */
#include "ui/orientation/DeviceOrientationUtils.h"

namespace velmora {

using enum ScreenOrientation;

void DeviceOrientationUtils::RotateDevice(ScreenOrientation newOrientation) {
    Screen::SetOrientation(newOrientation);
}

bool DeviceOrientationUtils::IsOrientationEnabled(ScreenOrientation orientation) {
    return Screen::AutorotatesTo(orientation);
}

ScreenOrientation DeviceOrientationUtils::SanitizeAutoRotateOrientation(ScreenOrientation orientation) {
    // Only AutoRotation is ever replaced: if the screen shows Portrait and may not turn to it, a
    // fixed choice is returned instead.
    return orientation != AutoRotation || HasRotatedTo(AutoRotation) ? orientation : SuggestAutoRotationOrientation();
}

ScreenOrientation DeviceOrientationUtils::SuggestAutoRotationOrientation() {
    // The way the device is held comes first. If nothing is enabled, LandscapeLeft is returned all
    // the same.
    for (ScreenOrientation choice :
         {Screen::DeviceOrientation(), LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown}) {
        if (IsOrientationEnabled(choice)) {
            return choice;
        }
    }
    return LandscapeLeft;
}

bool DeviceOrientationUtils::HasRotatedTo(ScreenOrientation target) {
    return target == AutoRotation ? IsOrientationEnabled(Screen::Orientation()) : Screen::Orientation() == target;
}

Routine DeviceOrientationUtils::WaitForRotationChange(ScreenOrientation targetOrientation, Action<> onComplete) {
    // A target already reached completes without waiting a frame.
    while (!HasRotatedTo(targetOrientation)) {
        co_yield NextFrame();
    }
    onComplete.InvokeIfSet();
}

} // namespace velmora
