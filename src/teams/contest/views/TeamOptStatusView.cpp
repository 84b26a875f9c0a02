/*
 * Shows whether the player's team takes part in team contests and lets the player change that for
 * contests to come; a second, plain dialog shows only the rules. Refresh draws from two sources:
 * the contest manager's current contest for the running one, and the player's opt-out flag for the
 * future. The toggle writes that flag and redraws, and while the dialog is enabled the manager's
 * Updated event redraws it too.
 */
#include "teams/contest/views/TeamOptStatusView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/scene/GameObject.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// The callback draws the first state, since Updated only reports later changes.
void TeamOptStatusView::Present() {
    BasicDialogViewController<TeamOptStatusView>::Present(kTemplatePath,
                                                          [](Ref<TeamOptStatusView> view) { view->Refresh(); });
}

void TeamOptStatusView::OnEnable() {
    TeamContestManager::Instance().Updated += Bind(this, &TeamOptStatusView::Refresh);
}

void TeamOptStatusView::OnDisable() {
    // Takes off the same binding that OnEnable added; left on, the manager would go on redrawing a
    // disabled dialog.
    TeamContestManager::Instance().Updated -= Bind(this, &TeamOptStatusView::Refresh);
}

void TeamOptStatusView::Refresh() {
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    const bool optedOut = PlayerTeam::IsTeamContestOptOut();
    // No contest at all and a contest in state None count alike as not running.
    const bool running = contest && contest->State() != TeamContestState::None;
    SetActiveIfNotNull(_activeContainer, running);
    SetActiveIfNotNull(_inactiveContainer, !running);
    if (running) {
        // Taking part now comes from the contest, not from the flag. A player who opts out in
        // mid-contest still sees the "in" text here, while the part for the next contest turns to
        // "out".
        const bool participant = contest->IsParticipant(MyUserId());
        SetActiveIfNotNull(_currentOptInContainer, participant);
        SetActiveIfNotNull(_currentOptOutContainer, !participant);
        SetTextIfNotNull(_currentText, Localize(participant ? "TEAM_OPT_STATUS_DIALOG:BODY_CURRENT_IN"
                                                            : "TEAM_OPT_STATUS_DIALOG:BODY_CURRENT_OUT"));
        // Set without notifying, so that a redraw is not taken for the player's tap, which would
        // write the flag and call Refresh again.
        if (_nextToggle) {
            _nextToggle->SetIsOnWithoutNotify(!optedOut);
        }
        SetActiveIfNotNull(_nextOptInContainer, !optedOut);
        SetActiveIfNotNull(_nextOptOutContainer, optedOut);
        SetTextIfNotNull(_nextText, Localize(optedOut ? "TEAM_OPT_STATUS_DIALOG:BODY_FUTURE_OUT"
                                                      : "TEAM_OPT_STATUS_DIALOG:BODY_FUTURE_IN"));
        return;
    }
    if (_inactiveToggle) {
        _inactiveToggle->SetIsOnWithoutNotify(!optedOut);
    }
    SetActiveIfNotNull(_inactiveOptInContainer, !optedOut);
    SetActiveIfNotNull(_inactiveOptOutContainer, optedOut);
    SetTextIfNotNull(_inactiveText, Localize(optedOut ? "TEAM_OPT_STATUS_DIALOG:BODY_UPCOMING_OUT"
                                                      : "TEAM_OPT_STATUS_DIALOG:BODY_UPCOMING_IN"));
}

void TeamOptStatusView::OptInToggleValueChanged(bool value) {
    // The toggle means "in" and the flag means "out", hence the negation: switching it on stores
    // false.
    PlayerTeam::SetTeamContestOptOut(!value);
    Refresh();
}

void TeamOptStatusView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

void TeamContestInfoView::Present() {
    BasicDialogViewController<TeamContestInfoView>::Present(kTemplatePath);
}

void TeamContestInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamOptStatusView) {
    FIELD(_inactiveContainer);
    FIELD(_inactiveToggle);
    FIELD(_inactiveText);
    FIELD(_inactiveOptInContainer);
    FIELD(_inactiveOptOutContainer);
    FIELD(_activeContainer);
    FIELD(_currentOptInContainer);
    FIELD(_currentOptOutContainer);
    FIELD(_currentText);
    FIELD(_nextToggle);
    FIELD(_nextText);
    FIELD(_nextOptInContainer);
    FIELD(_nextOptOutContainer);
    HANDLER(OptInToggleValueChanged);
    HANDLER(HideDialog);
}

DESCRIBE(TeamContestInfoView) {
    HANDLER(HideDialog);
}

} // namespace velmora
