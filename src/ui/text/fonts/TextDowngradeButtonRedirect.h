#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Text;

/// Keeps a button whose target graphic is a label pointed at whichever of the label's two texts is showing.
class TextDowngradeButtonRedirect : public Component {
    DESCRIBED(TextDowngradeButtonRedirect, Component)
public:
    void UpdateTargetGraphic(const Ref<Text>& text);

private:
    Ref<Button> _button;
};

} // namespace velmora
