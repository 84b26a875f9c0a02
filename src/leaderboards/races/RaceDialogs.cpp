/*
 * Holds the shared behaviour of the races' information dialog, intro and first-look note. The
 * intro has two faces, set by Configure for a race on offer and by ConfigureCompleted for one that
 * has ended. The second also sets the flag that HideDialog reads to decide whether rewards are
 * settled before the completion handler runs.
 */
#include "leaderboards/races/RaceDialogs.h"

#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "core/themes/ThemedObject.h"
#include "home/HomeCells.h"
#include "leaderboards/LeaderboardGates.h"
#include "leaderboards/races/RaceManager.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"

namespace velmora {

void RaceInfoView::Present(const std::string& templatePath, const Action<>& callback) {
    // With the leaderboards off, nothing opens and the callback is not run either, so a caller
    // must not count on it.
    if (!LeaderboardGates::IsLeaderboard()) {
        return;
    }
    BasicDialogViewController<RaceInfoView>::Present(templatePath,
                                                     [callback](Ref<RaceInfoView> view) { view->Configure(callback); });
}

void RaceInfoView::Configure(const Action<>& callback) {
    CallBack = callback;
    ApplyThemeIfNotNull(_themedObject,
                        UserAccount().IsNewPuzzleEngineAndEconomy() ? _newPuzzleEngineTheme : _oldPuzzleEngineTheme);
}

void RaceInfoView::HideDialog() {
    // The button and the back key can both close the dialog; only the first close runs the
    // callback.
    if (std::exchange(_closed, true)) {
        return;
    }
    CallBack.InvokeIfSet();
    DialogUtil::FadeOutAndHide(this);
    DialogUnderlay::HideImmediately();
}

DESCRIBE(RaceInfoView) {
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_newPuzzleEngineTheme);
    OPTIONAL_FIELD(_oldPuzzleEngineTheme);
    HANDLER(HideDialog);
}

void RaceIntroView::Configure() {
    ScoreLeaderboardIntroView::Configure();
    if (_introContainer) {
        _introContainer->SetActive(true);
    }
    if (_endedContainer) {
        _endedContainer->SetActive(false);
    }
}

void RaceIntroView::ConfigureCompleted() {
    ScoreLeaderboardIntroView::ConfigureCompleted();
    _isCompleted = true;
    if (_introContainer) {
        _introContainer->SetActive(false);
    }
    if (_endedContainer) {
        _endedContainer->SetActive(true);
    }
}

void RaceIntroView::HideDialog() {
    // Cleared before the base class closes the dialog, because this method runs the handler itself
    // and it should run once.
    _callHandlerOnDismiss = false;
    ScoreLeaderboardIntroView::HideDialog();
    // The copy is captured by the reward callback below, which then needs nothing from this view
    // if it runs after the dialog has gone.
    const Action<> handler = _completionHandler;
    if (!_isCompleted) {
        handler.InvokeIfSet();
        return;
    }
    Race().GrantRewardsIfNeeded(_scoreLeaderboard, _event,
                                [handler](const Ptr<ScoreLeaderboard>&) { handler.InvokeIfSet(); });
}

DESCRIBE(RaceIntroView) {
    OPTIONAL_FIELD(_introContainer);
    OPTIONAL_FIELD(_endedContainer);
}

void RaceFTUEView::Config(const Ref<HUDView>& hud, const Ref<Transform>& icon) {
    _hud = hud;
    // There are no cells to quiet when the player is not at home.
    if (HomeCells* cells = HomeCells::AtHome()) {
        cells->HideAllCTA();
    }
    if (_pointer && icon) {
        _pointer->SetTargetTransform(icon);
    }
}

DESCRIBE(RaceFTUEView) {
    OPTIONAL_FIELD(_pointer);
}

} // namespace velmora
