/*
 * Explains a survival streak in a dialog: how many players, how many levels and what reward, all
 * read from the event. Present opens it from the template and has Configure fill it in, and the
 * button fades it out.
 */
#include "events/survivalstreak/SurvivalStreakInfoView.h"

#include "app/localization/LocalizationManager.h"
#include "core/themes/ThemedObject.h"
#include "events/survivalstreak/SurvivalStreakExtensions.h"
#include "events/survivalstreak/SurvivalStreakPool.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "rewards/RewardItemView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// Both lambdas hold copies, so they stay valid after Present returns. The callback may be empty;
// the HUD icon uses it to open the streak's popup next.
void SurvivalStreakInfoView::Present(const Ptr<SurvivalStreakEventMessage>& event, const Action<>& dismissCallback) {
    BasicDialogViewController<SurvivalStreakInfoView>::Present(
        kTemplate, [event](Ref<SurvivalStreakInfoView> view) { view->Configure(event); },
        [dismissCallback](Ref<SurvivalStreakInfoView>) { dismissCallback.InvokeIfSet(); });
}

void SurvivalStreakInfoView::Configure(const Ptr<SurvivalStreakEventMessage>& event) {
    // An event can end before the dialog opens, and this check also turns down a null one, so the
    // reads below have an event to work on.
    if (!SurvivalStreakEventMessageExtensions::IsActive(event)) {
        DialogUtil::FadeOutAndHide(this);
        return;
    }
    _playersText->SetText(
        LocalizeCount("SURVIVAL_STREAK_INFO_DIALOG:STEP_1", event->TotalUsers(), event->TotalUsers()));
    _levelsText->SetText(LocalizeCount("SURVIVAL_STREAK_INFO_DIALOG:BODY", event->Levels(), event->Levels()));
    ShowSurvivalStreakReward(event->Reward(), _rewardItemView, _rewardsThemedObject, _coinRewardTheme, _gemRewardTheme);
}

void SurvivalStreakInfoView::ButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(SurvivalStreakInfoView) {
    FIELD(_playersText);
    FIELD(_levelsText);
    FIELD(_rewardItemView);
    FIELD(_rewardsThemedObject);
    FIELD(_coinRewardTheme);
    FIELD(_gemRewardTheme);
    HANDLER(ButtonPressed);
}

} // namespace velmora
