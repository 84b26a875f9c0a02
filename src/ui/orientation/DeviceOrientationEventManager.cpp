/*
 * Polls the game's orientation, signals each change it sees, and lets a component switch between
 * two objects on that signal. The manager's coroutine runs without end and sets the pace of the
 * polling itself.
 */
#include "ui/orientation/DeviceOrientationEventManager.h"

#include "core/extensions/GameObjectExtensions.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

constexpr float kCheckInterval = 0.1f;
constexpr float kDelayPerRotation = 0.75f;
constexpr int kMaxConsecutiveRotations = 5;

} // namespace

Routine DeviceOrientationEventManager::WatchOrientation() {
    bool isPortrait = DeviceUtils::IsGamePortraitOrientation();
    for (int consecutiveRotations = 0;;) {
        // The wait is 0.1 s at rest, 0.85 s after one change and at most 0.1 + 5 * 0.75 = 3.85 s.
        // A turn there and back within one wait goes unnoticed.
        co_yield WaitForSeconds(kCheckInterval + static_cast<float>(consecutiveRotations) * kDelayPerRotation);
        if (isPortrait == DeviceUtils::IsGamePortraitOrientation()) {
            // One look without a change brings back the short wait.
            consecutiveRotations = 0;
            continue;
        }
        isPortrait = !isPortrait;
        consecutiveRotations = std::min(consecutiveRotations + 1, kMaxConsecutiveRotations);
        Guarded([this] { DeviceOrientationChanged.Invoke(); }, "an orientation change");
    }
}

void DeviceOrientationGameObjectSwitcher::Awake() {
    DeviceOrientationEventManager::Instance().DeviceOrientationChanged +=
        Bind(this, &DeviceOrientationGameObjectSwitcher::Apply);
    // The signal comes only on a change, so the first state must be set here.
    Apply();
}

void DeviceOrientationGameObjectSwitcher::Apply() {
    SetActiveIfNotNull(_portraitObject, DeviceUtils::IsGamePortraitOrientation());
    SetActiveIfNotNull(_landscapeObject, !DeviceUtils::IsGamePortraitOrientation());
}

DESCRIBE(DeviceOrientationEventManager) {}

DESCRIBE(DeviceOrientationGameObjectSwitcher) {
    OPTIONAL_FIELD(_landscapeObject);
    OPTIONAL_FIELD(_portraitObject);
}

} // namespace velmora
