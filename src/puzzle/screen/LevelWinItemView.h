#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class FontController;

/// Something that winning the level earns, with a tooltip that explains it and closes by itself.
class LevelWinItemView : public Component {
    DESCRIBED(LevelWinItemView, Component)

public:
    /// It is hidden when there is nothing to earn.
    void Configure(int amount, const std::string& explanation, bool doubled);
    void ShowTooltip();
    void HideTooltip();
    bool IsTooltipShown() const;

private:
    Routine HideTooltipLater();

    Ref<FontController> _amountLabel;
    Ref<Animator> _tooltip;
    Ref<FontController> _tooltipLabel;
    Ref<GameObject> _doubledBadge;
    float _tooltipShowDuration = 5;
    /// The tip's size as its template sets it, from which each text is fitted.
    float _tooltipFontSize = 0;
};

} // namespace velmora
