/*
 * Shows the running contest in a dialog with a teams page and a members page, one visible at a
 * time. The manager's Updated signal refills both while the view is enabled, and the dialog closes
 * once the contest is missing or no longer active. A countdown runs beside this from the stored
 * end time. Two guided tours can be added: the first-time flow, whose step TeamFtueManager holds,
 * and the nudge tutorial, whose progress is held here.
 */
#include "teams/contest/views/TeamContestCurrentStatsView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamContestMessages.h"
#include "services/time/TimeUtils.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamContestRewardInfoView.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/views/TeamContestStatsPages.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

// Shorter than a second, so that the countdown does not visibly skip one.
constexpr float kTimerStep = 0.4f;

} // namespace

void TeamContestCurrentStatsView::Present(Ptr<TeamContest> contest, bool showMembersView, bool showNudgeTutorial,
                                          Action<> dismissHandler) {
    BasicDialogViewController<TeamContestCurrentStatsView>::Present(
        kTemplatePath,
        [contest, showMembersView, showNudgeTutorial](Ref<TeamContestCurrentStatsView> view) {
            // The pages are filled first, because OpenOnMembers may scroll the member list to a
            // nudge button.
            view->Refresh(contest);
            if (showMembersView) {
                view->OpenOnMembers(showNudgeTutorial);
            }
        },
        [dismissHandler](Ref<TeamContestCurrentStatsView>) { dismissHandler.InvokeIfSet(); });
}

void TeamContestCurrentStatsView::Awake() {
    SetObjectActiveIfNotNull(_teamStatsView, true);
    SetObjectActiveIfNotNull(_memberStatsView, false);
}

void TeamContestCurrentStatsView::OnEnable() {
    // Paired with the removal in OnDisable, without which the signal would go on calling a
    // disabled view.
    TeamContestManager::Instance().Updated += Bind(this, &TeamContestCurrentStatsView::OnContestUpdated);
    if (_timeRemainingText) {
        StartCoroutine(UpdateTimerEvery());
    }
}

void TeamContestCurrentStatsView::OnDisable() {
    TeamContestManager::Instance().Updated -= Bind(this, &TeamContestCurrentStatsView::OnContestUpdated);
}

void TeamContestCurrentStatsView::OnContestUpdated() {
    // The signal carries no contest, so the current one is fetched; it can be a different one from
    // that given to Present.
    Refresh(TeamContestManager::Instance().Current());
}

void TeamContestCurrentStatsView::Refresh(const Ptr<TeamContest>& contest) {
    if (!contest || contest->State() != TeamContestState::Active) {
        HideDialog();
        return;
    }
    const Ptr<TeamContestStatsJson> stats = contest->GetStatsJson();
    if (_teamStatsView) {
        // Each page's callback switches to the other page. Its argument is ignored, as both pages
        // are given the same standings.
        _teamStatsView->Refresh(stats, Bind(this, [this](Ptr<TeamContestStatsJson>) { ShowMembers(); }));
    }
    if (_memberStatsView) {
        _memberStatsView->Refresh(stats, Bind(this, [this](Ptr<TeamContestStatsJson>) { ShowTeams(); }), false, true);
    }
    _endTimeUtc = contest->Detail().endTimeUtc;
    // Shows a changed end time at once instead of at the next timer step.
    UpdateTimer();
    RefreshFtue();
    // An update that arrives during the nudge tutorial must leave its container open, hence the
    // flag.
    if (!_nudgeFTUEShowing) {
        SetActiveIfNotNull(_nudgeFtueContainer, false);
    }
}

void TeamContestCurrentStatsView::RefreshFtue() {
    const TeamFtueManager& ftue = TeamFtueManager::Instance();
    const bool active = ftue.IsActive();
    SetActiveIfNotNull(_ftueContainer, active);
    SetActiveIfNotNull(_ftueStep8Container, active && ftue.CurrentState() == TeamFtueState::FakeTeam8);
    SetActiveIfNotNull(_ftueStep9Container, active && ftue.CurrentState() == TeamFtueState::FakeTeam9);
}

void TeamContestCurrentStatsView::UpdateTimer() {
    // Measured against server time, so a wrong device clock does not shift the countdown. With 1
    // second left the text still shows; at 0 or below it is empty.
    const int64_t left = _endTimeUtc - TimeUtils::ServerTimeNow();
    SetTextIfNotNull(_timeRemainingText, left < 1 ? std::string() : TimeUtils::FormatTwoDigitDHMSString(left));
}

Routine TeamContestCurrentStatsView::UpdateTimerEvery() {
    while (true) {
        UpdateTimer();
        co_yield WaitForSeconds(kTimerStep);
    }
}

void TeamContestCurrentStatsView::OpenOnMembers(bool showNudgeTutorial) {
    ShowMembers();
    // Without its container there is no tutorial to run, and the members page simply stays open.
    if (!showNudgeTutorial || !_nudgeFtueContainer) {
        return;
    }
    if (_memberStatsView) {
        _memberStatsView->ScrollToFirstNudgeButton();
    }
    _nudgeFtueContainer->SetActive(true);
    SetActiveIfNotNull(_nudgeFtueStep3Container, true);
    SetActiveIfNotNull(_nudgeFtueStep4Container, false);
    _nudgeFTUEShowing = true;
}

void TeamContestCurrentStatsView::ShowTeams() {
    SetObjectActiveIfNotNull(_teamStatsView, true);
    SetObjectActiveIfNotNull(_memberStatsView, false);
}

void TeamContestCurrentStatsView::ShowMembers() {
    SetObjectActiveIfNotNull(_teamStatsView, false);
    SetObjectActiveIfNotNull(_memberStatsView, true);
}

void TeamContestCurrentStatsView::ShowRewardsTapped() {
    TeamContestRewardInfoView::Present();
    TeamFtueManager& ftue = TeamFtueManager::Instance();
    // Within the first-time flow the tap also counts as a step forward and closes this dialog;
    // outside it the dialog is left open.
    if (ftue.IsActive()) {
        ftue.NextTapped();
        HideDialog();
    }
}

// Outside the first-time flow this closes the dialog. Within it, FakeTeam9 moves on by way of the
// rewards, and other states advance in place.
void TeamContestCurrentStatsView::Invoke() {
    const TeamFtueManager& ftue = TeamFtueManager::Instance();
    if (!ftue.IsActive()) {
        return HideDialog();
    }
    if (ftue.CurrentState() == TeamFtueState::FakeTeam9) {
        return ShowRewardsTapped();
    }
    FtueNextTapped();
}

void TeamContestCurrentStatsView::FtueNextTapped() {
    TeamFtueManager::Instance().NextTapped();
    // The step containers are matched to the state again after the tap: going from FakeTeam8 to
    // FakeTeam9 swaps one for the other.
    RefreshFtue();
}

void TeamContestCurrentStatsView::NudgeFtueNextTapped() {
    // The visible container serves as the tutorial's state: the first tap swaps step 3 for step 4,
    // and the second ends the tutorial and closes the dialog.
    if (GetActiveIfNotNull(_nudgeFtueStep3Container)) {
        SetActiveIfNotNull(_nudgeFtueStep3Container, false);
        SetActiveIfNotNull(_nudgeFtueStep4Container, true);
        return;
    }
    _nudgeFTUEShowing = false;
    HideDialog();
}

void TeamContestCurrentStatsView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(TeamContestCurrentStatsView) {
    OPTIONAL_FIELD(_timeRemainingText);
    FIELD(_teamStatsView);
    FIELD(_memberStatsView);
    FIELD(_ftueContainer);
    FIELD(_ftueStep8Container);
    FIELD(_ftueStep9Container);
    OPTIONAL_FIELD(_nudgeFtueContainer);
    FIELD(_nudgeFtueStep3Container);
    FIELD(_nudgeFtueStep4Container);
    HANDLER(ShowTeams);
    HANDLER(ShowMembers);
    HANDLER(ShowRewardsTapped);
    HANDLER(FtueNextTapped);
    HANDLER(NudgeFtueNextTapped);
    HANDLER(HideDialog);
}

} // namespace velmora
