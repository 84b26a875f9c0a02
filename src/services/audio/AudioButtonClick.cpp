/*
 * Hooks the click of the button or toggle beside it to one handler, which plays the sound through
 * AudioController and sends a haptic tap.
 */
#include "services/audio/AudioButtonClick.h"

#include "engine/audio/AudioClip.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "services/audio/AudioController.h"
#include "services/haptics/HapticsManager.h"

namespace velmora {

void AudioButtonClick::Awake() {
    // With both on the object, only the button gets the listener.
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->onClick.AddListener(Bind(this, &AudioButtonClick::OnClick));
    } else if (const Ref<Toggle> toggle = GetComponent<Toggle>()) {
        toggle->onClick.AddListener(Bind(this, &AudioButtonClick::OnClick));
    }
}

void AudioButtonClick::CheckContent() {
    if (!GetComponent<Button>() && !GetComponent<Toggle>()) {
        throw std::invalid_argument("AudioButtonClick needs a Button or a Toggle beside it");
    }
    // An empty name passes: PlaySFX plays nothing for it, and the tap is still sent.
    if (!_audioFileName.empty() && !Assets::Exists<AudioClip>(AudioClip::PathOf(_audioFileName))) {
        throw std::invalid_argument(Concat("unknown sound \"", _audioFileName, "\""));
    }
}

void AudioButtonClick::OnClick() {
    // A click within ten frames of the last sound stays silent but still sends the tap.
    AudioController::Instance().PlaySFX(_audioFileName);
    HapticsManager::PlayHaptics("button_tap");
}

DESCRIBE(AudioButtonClick) {
    FIELD(_audioFileName);
}

} // namespace velmora
