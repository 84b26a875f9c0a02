#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Image;

/// Shows a drawn title in English and live texts in every other language. It chooses once, when it awakens.
class LocalizableGraphicText : public Component {
    DESCRIBED(LocalizableGraphicText, Component)

protected:
    void Awake() override;

private:
    Ref<Image> _textImage;
    std::vector<Ref<GameObject>> _curvedSystemTexts;
};

} // namespace velmora
