/*
 * Runs the leagues' tutorial as one of six flows of steps. Configure picks the flow from the
 * team's league and from whether the player has just joined, fills the texts, then starts it. A
 * panel step waits for the NextStep handler, while a dialog step calls NextStep itself when its
 * dialog closes; each move also updates whether the view's own content shows. Past the last step
 * the flow calls HideDialog, which fades the view out and marks the tutorial complete.
 */
#include "teams/leagues/TeamLeagueFTUEView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/leagues/TeamLeagueDialogs.h"
#include "teams/leagues/TeamLeagueIconDisplay.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

/// The coins a member gets for each trophy that a gold season takes back.
constexpr int kCoinsPerResetTrophy = 2;

// Set when the tutorial's view is configured and cleared when it is dismissed, so it is null in
// between.
Global<Ref<TeamLeagueFTUEView>> instance;

} // namespace

void TeamLeagueFTUEStep::Present(Action<> closeCallback) {
    _onClose = std::move(closeCallback);
    switch (StepType) {
    case Type::Panel: SetActiveIfNotNull(panel, true); break;
    // A dialog's closing is this step's end.
    case Type::TeamLeaguePromoteView: TeamLeaguePromoteView::Present(false, _onClose); break;
    // Passing false asks for the mid-season layout, not the one for a reset.
    case Type::TeamLeagueSeasonDialog: TeamLeagueSeasonView::Present(false, _onClose); break;
    case Type::TeamLeagueInfoDialog: TeamLeagueInfoView::Present(_onClose); break;
    }
}

void TeamLeagueFTUEStep::Hide() {
    if (StepType == Type::Panel) {
        SetActiveIfNotNull(panel, false);
    }
    _onClose.InvokeIfSet();
}

void TeamLeagueFTUEFlow::Present(Action<> closeCallback, Action<> next) {
    _onClose = closeCallback ? std::move(closeCallback) : Action<>([] {});
    _next = std::move(next);
    // Next increments before it reads, so -1 makes step 0 the first one shown. A flow with no
    // steps goes from -1 to 0, finds no step there and calls _onClose at once.
    _index = -1;
    Next();
}

void TeamLeagueFTUEFlow::Next() {
    const auto count = static_cast<int>(steps.size());
    // Only a panel has to be hidden here, since a league dialog has already closed by the time it
    // calls on. The bounds cover the first call, at -1, and a call after the end.
    if (_index >= 0 && _index < count && steps[_index].StepType == TeamLeagueFTUEStep::Type::Panel) {
        SetActiveIfNotNull(steps[_index].panel, false);
    }
    ++_index;
    if (_index < count) {
        TeamLeagueFTUEStep& step = steps[_index];
        // A panel gets an empty callback because the next button moves it on; a dialog gets _next,
        // so that its closing does. With two steps the index runs 0, 1, then 2, where _onClose
        // runs instead.
        step.Present(step.StepType == TeamLeagueFTUEStep::Type::Panel ? Action<>() : _next);
        return;
    }
    _onClose.InvokeIfSet();
}

void TeamLeagueFTUEFlow::Hide() {
    _onClose.InvokeIfSet();
}

void TeamLeagueFTUEView::Present(bool newJoin, Action<> dismissCallback) {
    const Action<> dismissed = dismissCallback ? std::move(dismissCallback) : Action<>([] {});
    BasicDialogViewController<TeamLeagueFTUEView>::Present(
        kTemplatePath,
        [newJoin](Ref<TeamLeagueFTUEView> view) {
            *instance = view;
            view->Configure(newJoin);
        },
        [dismissed](Ref<TeamLeagueFTUEView>) {
            *instance = nullptr;
            // The instance is cleared first, so a callback that asks for the open tutorial finds
            // none.
            dismissed.InvokeIfSet();
        });
}

Ref<TeamLeagueFTUEView> TeamLeagueFTUEView::Instance() {
    return *instance;
}

void TeamLeagueFTUEView::Configure(bool newJoin) {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // Leaves without going through HideDialog, so the tutorial is not marked complete and can
    // still come due later. _activeFlow stays null, which makes NextStep do nothing.
    if (!team) {
        DialogUtil::FadeOutAndHide(this);
        return;
    }
    const TeamLeague league = League(*team);
    // Bronze and silver share their flows, and a league without a case of its own falls to the
    // flows for no league. A new member of a silver team gets joinNonGoldLeague. The pointer
    // refers to a member of this view and lives no longer than it does.
    switch (league) {
    case TeamLeague::GOLD: _activeFlow = newJoin ? &joinGoldLeague : &inGoldLeague; break;
    case TeamLeague::BRONZE:
    case TeamLeague::SILVER: _activeFlow = newJoin ? &joinNonGoldLeague : &inNonGoldLeague; break;
    default: _activeFlow = newJoin ? &joinNonLeague : &inNonLeague; break;
    }
    if (_leagueIcon) {
        _leagueIcon->Configure(team.Get());
    }
    // These texts are filled whichever flow was picked. For a league with no row in the manager's
    // table the name is empty and the percentage is 0.
    SetTextIfNotNull(_joinedLeagueText, Localize("TEAM_LEAGUE_FTUE:NEW_LEAGUE_STEP1_TEXT1",
                                                 TeamLeagueManager::GetLocalizedLeagueShort(league)));
    SetTextIfNotNull(_earnPercentText, Localize("TEAM_LEAGUE_FTUE:NEW_LEAGUE_STEP1_TEXT2",
                                                TeamLeagueManager::RewardCoinBonusPercent(league)));
    SetTextIfNotNull(_goldLeagueInfoText,
                     Localize("TEAM_LEAGUE_FTUE:GOLD_LEAGUE", TeamLeagueManager::GoldTrophyResetAppStringArg(),
                              kCoinsPerResetTrophy));
    // Starts last because the flow shows its first step within this call, so the icon and texts
    // must be ready. ShowContentForStep follows because it reads the index that the flow has just
    // set.
    _activeFlow->Present(Bind(this, &TeamLeagueFTUEView::HideDialog), Bind(this, &TeamLeagueFTUEView::NextStep));
    ShowContentForStep();
}

void TeamLeagueFTUEView::NextStep() {
    if (_activeFlow) {
        _activeFlow->Next();
        ShowContentForStep();
    }
}

void TeamLeagueFTUEView::ShowContentForStep() {
    const int index = _activeFlow ? _activeFlow->_index : -1;
    // Before the start and past the end no step is up, so the content is hidden there as well as
    // under a league dialog.
    const bool panel = index >= 0 && index < static_cast<int>(_activeFlow->steps.size()) &&
                       _activeFlow->steps[index].StepType == TeamLeagueFTUEStep::Type::Panel;
    SetActiveIfNotNull(_content, panel);
}

void TeamLeagueFTUEView::HideDialog() {
    // The flow's end, the back key and the handler can each arrive here, and the flow calls again
    // if it is advanced past its end. Only the first call fades the view and completes the
    // tutorial.
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    UserTutorials().Complete(Tutorials::TeamLeagues);
}

DESCRIBE(TeamLeagueFTUEStep) {
    OPTIONAL_FIELD(StepType);
    OPTIONAL_FIELD(panel);
}

DESCRIBE(TeamLeagueFTUEFlow) {
    OPTIONAL_FIELD(steps);
}

DESCRIBE(TeamLeagueFTUEView) {
    OPTIONAL_FIELD(joinNonLeague);
    OPTIONAL_FIELD(joinNonGoldLeague);
    OPTIONAL_FIELD(joinGoldLeague);
    OPTIONAL_FIELD(inNonLeague);
    OPTIONAL_FIELD(inNonGoldLeague);
    OPTIONAL_FIELD(inGoldLeague);
    FIELD(_leagueIcon);
    FIELD(_joinedLeagueText);
    FIELD(_earnPercentText);
    FIELD(_goldLeagueInfoText);
    OPTIONAL_FIELD(_content);
    HANDLER(NextStep);
    HANDLER(HideDialog);
}

} // namespace velmora
