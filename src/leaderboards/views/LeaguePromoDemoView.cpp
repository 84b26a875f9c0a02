/*
 * Opens a dialog that shows which league an ended board leaves the player in. Present hands the
 * board to Configure, which fills the badge and name and turns on exactly one of four outcome
 * objects. HideDialog ends it from the button or the back key, and runs the caller's completion
 * handler.
 */
#include "leaderboards/views/LeaguePromoDemoView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "leaderboards/views/LeagueViews.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr int kTopLeague = LeagueManager::LeagueCount - 1;

} // namespace

void LeaguePromoDemoView::Present(const Ptr<ScoreLeaderboard>& board, const Action<>& completionHandler) {
    // With no board no dialog opens, so the handler runs at once and the caller still goes on.
    if (!board) {
        completionHandler.InvokeIfSet();
        return;
    }
    BasicDialogViewController<LeaguePromoDemoView>::Present(
        kTemplate,
        [board, completionHandler](Ref<LeaguePromoDemoView> view) { view->Configure(*board, completionHandler); });
}

void LeaguePromoDemoView::Configure(const ScoreLeaderboard& board, const Action<>& completionHandler) {
    _completionHandler = completionHandler;
    // The top index is 7, so a newLeague of 8 counts as 7: a player already in league 7 gets the
    // top-league object, not a promotion.
    const int shown = std::min(board.newLeague, kTopLeague);
    LoadSprite(_leagueImage, LeagueManager::GetImagePath(shown));
    _leagueName->SetText(LeagueManager::GetName(shown));
    SetActiveIfNotNull(_promotion, board.league < shown);
    SetActiveIfNotNull(_demotion, shown < board.league);
    SetActiveIfNotNull(_noChange, shown == board.league && shown < kTopLeague);
    SetActiveIfNotNull(_topLeague, shown == board.league && shown >= kTopLeague);
}

void LeaguePromoDemoView::HideDialog() {
    // A second press during the fade returns here, so the handler runs once.
    if (std::exchange(_closed, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    _completionHandler.InvokeIfSet();
}

DESCRIBE(LeaguePromoDemoView) {
    FIELD(_leagueImage);
    FIELD(_leagueName);
    FIELD(_topLeague);
    FIELD(_promotion);
    FIELD(_demotion);
    FIELD(_noChange);
    HANDLER(HideDialog);
}

} // namespace velmora
