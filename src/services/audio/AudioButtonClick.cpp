#include "services/audio/AudioButtonClick.h"

#include "engine/audio/AudioClip.h"
#include "engine/canvas/widgets/Button.h"
#include "services/audio/AudioController.h"
#include "services/haptics/HapticsManager.h"

namespace velmora {

void AudioButtonClick::Awake() {
    GetComponent<Button>()->onClick.AddListener(Bind(this, &AudioButtonClick::OnClick));
}

void AudioButtonClick::CheckContent() {
    if (!GetComponent<Button>()) {
        throw std::invalid_argument("AudioButtonClick needs a Button beside it");
    }
    if (!_audioFileName.empty() && !Assets::Exists<AudioClip>(AudioClip::PathOf(_audioFileName))) {
        throw std::invalid_argument(Concat("unknown sound \"", _audioFileName, "\""));
    }
}

void AudioButtonClick::OnClick() {
    AudioController::Instance().PlaySFX(_audioFileName);
    HapticsManager::PlayHaptics("button_tap");
}

DESCRIBE(AudioButtonClick) {
    FIELD(_audioFileName);
}

} // namespace velmora
