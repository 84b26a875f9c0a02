#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Gives the button or toggle on its object a click sound and a tap that can be felt.
class AudioButtonClick : public Component {
    DESCRIBED(AudioButtonClick, Component)

public:
    const std::string& AudioFileName() const { return _audioFileName; }
    void SetAudioFileName(std::string name) { _audioFileName = std::move(name); }

private:
    void Awake() override;
    void CheckContent() override;
    void OnClick();

    std::string _audioFileName = "sfx_button_tap";
};

} // namespace velmora
