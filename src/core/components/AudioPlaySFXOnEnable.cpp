#include "core/components/AudioPlaySFXOnEnable.h"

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

DESCRIBE(AudioPlaySFXOnEnable) {
    FIELD(_fileName);
    FIELD(_hapticKey);
}

} // namespace velmora
