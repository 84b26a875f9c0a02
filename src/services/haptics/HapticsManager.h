#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// Plays vibration patterns, when the device can, the player allows it and the experiment is on.
namespace velmora::HapticsManager {

void Initialize();
void Shutdown();

bool HapticsSupported();
/// Whether the settings offer the haptics switch.
bool ShouldShowHaptics();

/// Plays the pattern that `HapticEventMap` holds under the key.
void PlayHaptics(std::string_view key);
/// Each step lasts so many milliseconds, at a strength from 0 to 1.
void PlayHaptics(const std::vector<int64_t>& durations, const std::vector<float>& intensities);

} // namespace velmora::HapticsManager
