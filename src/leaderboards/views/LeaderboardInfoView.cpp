/*
 * Fills the information dialog of a legacy board and keeps its countdown running. Present stores
 * the event and the board on the new view before Configure, which picks texts and theme by the
 * board's look, builds the league ladder and starts the countdown. The countdown then switches
 * between the in-progress and the results containers. The event drives texts and time, while the
 * board supplies the player's league.
 */
#include "leaderboards/views/LeaderboardInfoView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/views/LeagueViews.h"
#include "leaderboards/views/LegacyBoardLook.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

// Leagues are counted from 0, so eight leagues make this 7.
constexpr int kTopLeague = LeagueManager::LeagueCount - 1;

} // namespace

void LeaderboardInfoView::Present(const Ptr<LeaderboardEventMessage>& event, const Ptr<ScoreLeaderboard>& board) {
    if (!event || !board) {
        return;
    }
    // The event and board are captured by value and must be set before Configure, which
    // dereferences both without a test.
    BasicDialogViewController<LeaderboardInfoView>::Present(kTemplate, [event, board](Ref<LeaderboardInfoView> view) {
        view->_event = event;
        view->_scoreLeaderboard = board;
        view->Configure();
    });
}

void LeaderboardInfoView::Configure() {
    const LeaderboardEventMessage& event = *_event;
    const LegacyBoardLook::Kind look = LegacyBoardLook::Of(event);
    SetActiveIfNotNull(_colorCharacterContainer, look == LegacyBoardLook::Kind::Color);
    LegacyBoardLook::ShowPiece(_colorCharacterContainer, event);
    SetActiveIfNotNull(_dropCharacterContainer, look == LegacyBoardLook::Kind::Drops);
    SetActiveIfNotNull(_ticketCharacterContainer, look == LegacyBoardLook::Kind::Coupons);
    _headerText->SetText(LegacyBoardLook::Title(event));
    std::string body;
    // Coupon boards apply no theme, so they keep the look the template came with.
    switch (look) {
    case LegacyBoardLook::Kind::Color:
        body =
            Localize("LEADERBOARD_INFO:COLOR:BODY_IN_PROGRESS", LegacyBoardLook::ColorInSentence(event.collectColor));
        ApplyThemeIfNotNull(_themedObject, _colorTheme);
        break;
    case LegacyBoardLook::Kind::Drops:
        body = Localize("LEADERBOARD_INFO:DIY:BODY_IN_PROGRESS");
        ApplyThemeIfNotNull(_themedObject, _diyTheme);
        break;
    case LegacyBoardLook::Kind::Coupons: body = Localize("LEADERBOARD_INFO:LTE:BODY_IN_PROGRESS"); break;
    }
    _inProgressInstructionText->SetText(body);
    // Both instruction texts get the same body, because Countdown later swaps their containers
    // without touching the text.
    if (_resultInstructionText) {
        _resultInstructionText->SetText(body);
    }
    BuildLadder();
    if (_animator) {
        _animator->SetTrigger("IsFromLeaderboard");
    }
    StartCoroutine(Countdown());
}

// Makes one cell per league, sizes the strip, then shifts it so that the player's league comes
// into view. Does nothing without a scroll container.
void LeaderboardInfoView::BuildLadder() {
    if (!_scrollContainer) {
        return;
    }
    const Ref<GameObject> cells = _scrollContainer->GetGameObject();
    // Old cells go first, so building again does not add a second ladder.
    DestroyAllChildren(cells);
    const int league = _scoreLeaderboard->league;
    // The ladder runs along its well's long side: a flat well shows the leagues side by side, whatever the layout.
    const RectTransform* well = _scrollContainer->ParentRect();
    // Only a well taller than it is wide gives a vertical ladder. A square one, or none at all,
    // gives a horizontal one.
    const bool vertical = well && well->Height() > well->Width();
    for (int i = 0; i < LeagueManager::LeagueCount; ++i) {
        // Vertically the order is reversed to put the top league first: with eight leagues, i = 0
        // shows league 7 and i = 7 shows league 0.
        const int shown = vertical ? kTopLeague - i : i;
        if (const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(cells, kLeagueCellTemplate)) {
            made->GetComponent<LeagueCellView>()->Configure(shown, league);
        }
    }
    const Ref<GridLayoutGroup> grid = cells->GetComponent<GridLayoutGroup>();
    // Without a grid the cell size is zero, so the strip gets no size and no shift below.
    const Vec2 cell = grid ? grid->CellSize() : Vec2(0);
    if (grid) {
        if (vertical) {
            grid->SetColumns(1);
        } else {
            grid->SetRows(1);
        }
    }
    // The shifts below are added to this position, so it must still be the unshifted one when the
    // ladder is built.
    const Vec2 start = _scrollContainer->AnchoredPosition();
    if (vertical) {
        _scrollContainer->SetSizeDelta({cell.x, cell.y * kLadderCells});
        // Moves the strip up until one league above the player's leads the view. For league 2 of
        // eight and cells 100 high that is (7 - 1 - 2) * 100 = 400. Leagues 6 and 7 need no shift,
        // and the condition keeps league 7 from giving -100.
        const float up = league < kTopLeague ? static_cast<float>(kTopLeague - 1 - league) * cell.y : 0;
        _scrollContainer->SetAnchoredPosition({start.x, start.y + up});
    } else {
        _scrollContainer->SetSizeDelta({cell.x * kLadderCells, cell.y});
        // Moves left by one cell for each league below the player's: league 2 with cells 100 wide
        // shifts by 200, and league 0 stays put.
        _scrollContainer->SetAnchoredPosition({start.x - static_cast<float>(league) * cell.x, start.y});
    }
}

// Sets the containers before its first wait, so a board that has already ended opens straight on
// its results. At exactly 0 seconds left it still counts as running; at -1 it switches to the
// results and stops for good.
Routine LeaderboardInfoView::Countdown() {
    while (true) {
        // Recomputed from server time on every pass rather than counted down, so late or skipped
        // ticks add up to no drift.
        const int64_t left = EndTime(*_event) - TimeUtils::ServerTimeNow();
        const bool running = left >= 0;
        SetActiveIfNotNull(_leagueContainer, running);
        SetActiveIfNotNull(_inProgressContainer, running);
        SetActiveIfNotNull(_timerContainer, running);
        SetActiveIfNotNull(_resultsContainer, !running);
        if (!running) {
            co_return;
        }
        _timerText->SetText(TimeUtils::FormatTwoDigitDHMSString(left));
        co_yield WaitForSeconds(1);
    }
}

// Reached from the dialog's own handler and, through Invoke, from the back button.
void LeaderboardInfoView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

void LeaderboardInfoView::ShowLeagueInfo() {
    LeagueInfoView::Present(_scoreLeaderboard);
}

// The header, in-progress and timer texts are used without a null test and must be bound.
DESCRIBE(LeaderboardInfoView) {
    OPTIONAL_FIELD(_ticketCharacterContainer);
    OPTIONAL_FIELD(_dropCharacterContainer);
    OPTIONAL_FIELD(_colorCharacterContainer);
    FIELD(_headerText);
    FIELD(_inProgressInstructionText);
    OPTIONAL_FIELD(_resultInstructionText);
    FIELD(_timerText);
    OPTIONAL_FIELD(_scrollContainer);
    OPTIONAL_FIELD(_timerContainer);
    OPTIONAL_FIELD(_inProgressContainer);
    OPTIONAL_FIELD(_resultsContainer);
    OPTIONAL_FIELD(_leagueContainer);
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_colorTheme);
    OPTIONAL_FIELD(_diyTheme);
    OPTIONAL_FIELD(_animator);
    HANDLER(HideDialog);
    HANDLER(ShowLeagueInfo);
}

} // namespace velmora
