/*
 * Gates each vibration request before it reaches the device. A key is looked up in
 * `HapticEventMap`, and the event found there calls back into the overload that takes arrays,
 * which checks them and drives the device. The gates read the support flag that `Initialize` sets.
 */
#include "services/haptics/HapticsManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "services/Hooks.h"
#include "services/device/DeviceUtils.h"
#include "services/haptics/HapticEventMap.h"

namespace velmora::HapticsManager {
namespace {

Global<bool> _hapticsSupported;

} // namespace

void Initialize() {
    *_hapticsSupported = DeviceUtils::Instance().StartHapticsEngine() && HapticEventMap::Instance();
}

void Shutdown() {
    if (HapticsSupported()) {
        DeviceUtils::Instance().StopHapticsEngine();
    }
}

bool HapticsSupported() {
    return *_hapticsSupported;
}

bool ShouldShowHaptics() {
    return HapticsSupported() && Hooks().hapticsExperimentEnabled();
}

void PlayHaptics(std::string_view key) {
    if (!HapticsSupported() || !Hooks().hapticsEnabled()) {
        return;
    }
    // Support implies that the map loaded in `Initialize`, so `Instance()` is not null here.
    if (const Ptr<HapticEvent> event = HapticEventMap::Instance()->Get(std::string(key))) {
        event->Play();
    } else {
        Log::Info(Concat("Could not find haptic event with key: ", key));
    }
}

void PlayHaptics(const std::vector<int64_t>& durations, const std::vector<float>& intensities) {
    // Stricter than the overload by key: the experiment must be on too, so a key can be found and
    // still play nothing.
    if (!ShouldShowHaptics() || !Hooks().hapticsEnabled()) {
        return;
    }
    if (durations.empty()) {
        return Log::Error("Ignoring Haptics event called with no durations.");
    }
    if (intensities.empty()) {
        return Log::Error("Ignoring Haptics event called with no intensities.");
    }
    if (durations.size() != intensities.size()) {
        return Log::Error("Ignoring Haptics event with differing lengths of durations and intensities.");
    }
    DeviceUtils::Instance().PlayHaptics(durations, intensities);
}

} // namespace velmora::HapticsManager
