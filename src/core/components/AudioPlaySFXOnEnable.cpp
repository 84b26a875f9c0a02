/*
 * Plays the named sound and haptic pattern on enabling, and checks the sound's name separately, in
 * `CheckContent`.
 */
#include "core/components/AudioPlaySFXOnEnable.h"

#include "engine/audio/AudioClip.h"
#include "services/audio/AudioController.h"
#include "services/haptics/HapticsManager.h"

namespace velmora {

void AudioPlaySFXOnEnable::OnEnable() {
    if (!_fileName.empty()) {
        AudioController::Instance().PlaySFX(_fileName);
    }
    if (!_hapticKey.empty()) {
        HapticsManager::PlayHaptics(_hapticKey);
    }
}

// An empty name passes, as it means no sound; another must have an `AudioClip` asset at its path.
void AudioPlaySFXOnEnable::CheckContent() {
    if (!_fileName.empty() && !Assets::Exists<AudioClip>(AudioClip::PathOf(_fileName))) {
        throw std::invalid_argument(Concat("unknown sound \"", _fileName, "\""));
    }
}

DESCRIBE(AudioPlaySFXOnEnable) {
    FIELD(_fileName);
    FIELD(_hapticKey);
}

} // namespace velmora
