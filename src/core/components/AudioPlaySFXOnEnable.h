#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Plays a sound and a haptic pattern each time its object is shown. Either may be left out.
class AudioPlaySFXOnEnable : public Component {
    DESCRIBED(AudioPlaySFXOnEnable, Component)

    void OnEnable() override;
    void CheckContent() override;

    std::string _fileName;
    std::string _hapticKey;
};

} // namespace velmora
