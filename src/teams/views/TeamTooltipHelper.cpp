/*
 * Listens to the button on its own object while enabled and toggles a tooltip on each tap.
 */
#include "teams/views/TeamTooltipHelper.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "teams/ftue/TeamFtueManager.h"

namespace velmora {

void TeamTooltipHelper::OnEnable() {
    if (const Ref<Button> button = GetGameObject()->GetComponent<Button>()) {
        button->onClick.AddListener(Bind(this, &TeamTooltipHelper::ButtonTapped));
    }
}

void TeamTooltipHelper::OnDisable() {
    // Undoes OnEnable's listener. Left in place, it would be joined by a second one on the next
    // enable, and one tap would toggle the bubble twice.
    if (const Ref<Button> button = GetGameObject()->GetComponent<Button>()) {
        button->onClick.RemoveListener(Bind(this, &TeamTooltipHelper::ButtonTapped));
    }
}

// The first-time team flow leads the player's taps itself.
void TeamTooltipHelper::ButtonTapped() {
    if (TeamFtueManager::Instance().IsActive() || _localizationKey.empty()) {
        return;
    }
    // Without an anchor of its own the bubble hangs on the button's object.
    ListTooltipView::Toggle(_tooltipAnchor ? _tooltipAnchor : GetGameObject(), _localizationKey, _position,
                            _teamTooltip);
}

DESCRIBE(TeamTooltipHelper) {
    OPTIONAL_FIELD(_tooltipAnchor);
    OPTIONAL_FIELD(_teamTooltip);
    OPTIONAL_FIELD(_localizationKey);
}

} // namespace velmora
