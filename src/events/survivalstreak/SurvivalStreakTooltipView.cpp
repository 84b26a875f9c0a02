/*
 * Fills and animates the bubble over a track node. Show and Hide switch the animator's bools, and
 * leaving the hide state calls OnViewDismissed, which deactivates the object. The object must be
 * active before Show, since OnEnable registers that callback.
 */
#include "events/survivalstreak/SurvivalStreakTooltipView.h"

#include "app/localization/LocalizationManager.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/behaviours/InputBehaviours.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// The first matching case wins: node 0 shows the total even while CurrentWins is 0, and the last
// node shows the rewards even when it is also the current one. The view passes the players still
// remaining as totalPlayers.
void SurvivalStreakTooltipView::Configure(int index, int indexMax, int totalPlayers) {
    std::string_view key = "SURVIVAL_STREAK_VIEW:TOOLTIP:NODES";
    if (index == 0) {
        key = "SURVIVAL_STREAK_VIEW:TOOLTIP:PLAYERS_TOTAL";
    } else if (index == indexMax) {
        key = "SURVIVAL_STREAK_VIEW:TOOLTIP:REWARDS";
    } else if (index == SurvivalStreakManager::Instance().CurrentWins()) {
        key = "SURVIVAL_STREAK_VIEW:TOOLTIP:PLAYERS_CURRENT";
    }
    _text->SetText(LocalizeCount(key, totalPlayers, totalPlayers));
}

void SurvivalStreakTooltipView::Show() {
    // Hide leaves its bool on, so both are cleared before a new showing.
    ResetTriggers();
    _animator->EnableBool(kShowBool);
    _detectTouchOutside->SetEnabled(true);
    _shown = true;
}

void SurvivalStreakTooltipView::Hide() {
    // The touch detector goes off at once, but _shown stays true until OnViewDismissed runs.
    _detectTouchOutside->SetEnabled(false);
    _animator->DisableBool(kShowBool);
    _animator->EnableBool(kHideBool);
}

void SurvivalStreakTooltipView::ResetTriggers() {
    _animator->DisableBool(kShowBool);
    _animator->DisableBool(kHideBool);
}

void SurvivalStreakTooltipView::OnViewDismissed() {
    ResetTriggers();
    GetGameObject()->SetActive(false);
    _shown = false;
}

// Listened for while active, so that every showing, not just the first, ends by putting the bubble away.
void SurvivalStreakTooltipView::OnEnable() {
    _animator->AddAnimatorStateCallback(kHideState, AnimatorStateEventBitmask::StateExit,
                                        Bind(this, &SurvivalStreakTooltipView::OnViewDismissed));
}

void SurvivalStreakTooltipView::OnDisable() {
    // Names the same state, event and method as OnEnable, so that repeated showings don't pile up
    // callbacks.
    _animator->RemoveAnimatorStateCallback(kHideState, AnimatorStateEventBitmask::StateExit,
                                           Bind(this, &SurvivalStreakTooltipView::OnViewDismissed));
}

DESCRIBE(SurvivalStreakTooltipView) {
    FIELD(_animator);
    FIELD(_text);
    FIELD(_detectTouchOutside);
    HANDLER(Hide);
}

} // namespace velmora
