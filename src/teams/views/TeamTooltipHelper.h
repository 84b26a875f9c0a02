#pragma once

#include "engine/scene/Component.h"
#include "ui/tooltips/ListTooltipView.h"

namespace velmora {

class Button;

/// Puts a bubble of text on a button of a team view: a tap opens it at the anchor, a second tap closes it.
class TeamTooltipHelper : public Component {
    DESCRIBED(TeamTooltipHelper, Component)
public:
    static constexpr char kTooltipTemplate[] = "features/team/TeamTooltip";

    const std::string& LocalizationKey() const { return _localizationKey; }
    void SetLocalizationKey(std::string key) { _localizationKey = std::move(key); }
    void ButtonTapped();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> _tooltipAnchor;
    std::string _teamTooltip = kTooltipTemplate;
    std::string _localizationKey;
    ListTooltipView::Position _position = ListTooltipView::Position::Center;
};

} // namespace velmora
