#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Shows, on its object's Image, the sprite whose path is the text of a string key.
class LocalizableImage : public Component {
    DESCRIBED(LocalizableImage, Component)

public:
    /// Names a sprite to try before the key's.
    void OverrideImageName(const std::string& name);
    void Refresh();

    std::string LocalizationKey;

protected:
    void Start() override { Refresh(); }

private:
    std::string _overridenImageName;
};

} // namespace velmora
