#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Text;

/// Shows a percentage of a label's characters.
class TextReveal : public Component {
    DESCRIBED(TextReveal, Component)

public:
    float RevealPercentage() const { return _revealPercentage; }
    /// Takes effect at the next refresh.
    void SetRevealPercentage(float percentage) { _revealPercentage = percentage; }
    void RefreshVisibleCharacters();

    /// Refreshes in every frame.
    bool ShouldAutoUpdate = true;

protected:
    void OnEnable() override { RefreshVisibleCharacters(); }
    void Update() override;

private:
    Ref<Text> _richText;
    float _revealPercentage = 0;
};

} // namespace velmora
