/*
 * Puts the race's panels on the level-start dialog and fills their rows. Each static Display
 * stores the event and the container, asks for the board and ends; the matching LoadComplete
 * decides whether a panel is due and creates it, and Configure then picks the event up from the
 * static field. Display therefore has to come first. When the view panel finds the race completed,
 * it hands over to the join-or-claim panel. The click handlers queue their next screen and then
 * hide the level-start dialog.
 */
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostPanels.h"

#include "app/localization/LocalizationManager.h"
#include "app/themes/ThemeHelpers.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "game/dialogs/LevelStartView.h"
#include "game/dialogs/LevelStartViewController.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/RaceLevelStartPanels.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "leaderboards/views/ScoreLeaderboardIntroView.h"
#include "leaderboards/views/ScoreLeaderboardView.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

void InfiniteEnergyBoostJoinOrClaimLevelStartPanel::Display(const Ref<GameObject>& container,
                                                            const Ptr<LeaderboardEventMessage>& event) {
    _activeEvent = event;
    _container = container;
    if (event) {
        // The callback is handed just a success flag and a board, so the event and container have
        // to be stored before this call.
        PlayerOnBoard::LoadJoinedBoard(*event, &InfiniteEnergyBoostJoinOrClaimLevelStartPanel::LoadComplete);
    }
}

// A successful load with no board still creates the panel, which is how a player who has not
// joined gets the offer to start.
void InfiniteEnergyBoostJoinOrClaimLevelStartPanel::LoadComplete(bool success, Ptr<ScoreLeaderboard> board) {
    const Ptr<LeaderboardEventMessage> event = _activeEvent;
    if (!success || !event || !_container) {
        return;
    }
    if (board) {
        PlayerOnBoard::Rank(*board, *event);
        // A completed race that left the player without a prize place is closed here, so no claim
        // panel is made for it.
        if (IsCompleted(*event) && !PlayerOnBoard::HasPrizePlace(board->entries, *event)) {
            CloseUnrewardedRace(event);
            return;
        }
    }
    Create<InfiniteEnergyBoostJoinOrClaimLevelStartPanel>(_container, kTemplate);
}

void InfiniteEnergyBoostJoinOrClaimLevelStartPanel::Configure() {
    const Ptr<LeaderboardEventMessage> event = _activeEvent;
    if (!event) {
        Destroy(GetGameObject());
        return;
    }
    ApplyPuzzleEngineTheme(theme, newPuzzleEngineTheme, oldPuzzleEngineTheme);
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*event);
    // A missing record and bucket 0 count alike as not joined, and the return below keeps the
    // prize check away from the join offer.
    if (!record || record->bucketID == 0) {
        SetActiveIfNotNull(startContainer, true);
        SetActiveIfNotNull(claimContainer, false);
        return;
    }
    SetActiveIfNotNull(startContainer, false);
    SetActiveIfNotNull(claimContainer, true);
    const Ptr<ScoreLeaderboard> board = LeaderboardAPI::Instance().PatchScoreLeaderboardV2(*event);
    // The claim side needs a board on which the player holds a prize place; without one the panel
    // removes itself.
    if (!board || !PlayerOnBoard::HasPrizePlace(board->entries, *event)) {
        Destroy(GetGameObject());
    }
}

void InfiniteEnergyBoostJoinOrClaimLevelStartPanel::StartClicked() {
    const Ptr<LeaderboardEventMessage> event = _activeEvent;
    if (!event) {
        return;
    }
    // Queued before HideLevelStartView is called, so that the hide below is the one it waits for.
    // The lambda holds its own copy of the event, so a later Display that replaces _activeEvent
    // does not change which race is joined. The record is made before the intro is presented.
    WhenLevelStartHidden([event] {
        InfiniteEnergyBoostManager::Instance().CreateUserLeaderboardEventMessage(*event, 0);
        ScoreLeaderboardIntroView::Present(event);
    });
    HideLevelStartView();
}

void InfiniteEnergyBoostJoinOrClaimLevelStartPanel::ClaimClicked() {
    const Ptr<LeaderboardEventMessage> event = _activeEvent;
    if (!event) {
        return;
    }
    ShowResultAfterLevelStart(event->id);
    HideLevelStartView();
}

void InfiniteEnergyBoostViewLevelStartPanel::Display(const Ref<GameObject>& container,
                                                     const Ptr<LeaderboardEventMessage>& event) {
    _activeEvent = event;
    _container = container;
    // A null event gives a null record, so one test covers no event, no record and bucket 0; in
    // these cases nothing is loaded.
    const Ptr<UserLeaderboardEventMessage> record = event ? UserEvent(*event) : nullptr;
    if (record && record->bucketID != 0) {
        LeaderboardAPI::Instance().Reload(*event, &InfiniteEnergyBoostViewLevelStartPanel::LoadComplete);
    }
}

void InfiniteEnergyBoostViewLevelStartPanel::LoadComplete(bool success, Ptr<ScoreLeaderboard> board) {
    if (!success || !board || !_container) {
        return;
    }
    _scoreLeaderboard = board;
    // The event is looked up from the board that came back, not taken from _activeEvent, so the
    // event and board used below belong together.
    const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(board->eventID);
    if (!event) {
        return;
    }
    PlayerOnBoard::Rank(*board, *event);
    if (IsCompleted(*event)) {
        if (PlayerOnBoard::HasPrizePlace(board->entries, *event)) {
            // The other panel stores this container for itself and does its own board load.
            // Without a prize place nothing is shown.
            InfiniteEnergyBoostJoinOrClaimLevelStartPanel::Display(_container, event);
        }
        return;
    }
    _activeEvent = event;
    Create<InfiniteEnergyBoostViewLevelStartPanel>(_container, kTemplate);
}

void InfiniteEnergyBoostViewLevelStartPanel::Configure() {
    // Copied into the instance so that the countdown and the click keep this event even when a
    // later Display changes the static one.
    _event = _activeEvent;
    const Ptr<UserLeaderboardEventMessage> record = _event ? UserEvent(*_event) : nullptr;
    if (!record || !record->cachedLeaderboard) {
        Destroy(GetGameObject());
        return;
    }
    ApplyPuzzleEngineTheme(themedObject, newPuzzleEngineTheme, oldPuzzleEngineTheme);
    DestroyAllChildren(leaderboardContainer);
    const std::vector<Ptr<ScoreLeaderboardEntry>>& entries = record->cachedLeaderboard->entries;
    // With 8 entries i runs from 4 down to 0, with 3 entries from 2 down to 0. An empty board
    // starts at -1 and makes no rows, which needs the signed size.
    for (int i = std::min<int>(std::ssize(entries), kMaxRows) - 1; i >= 0; --i) {
        const Ref<GameObject> row = PrefabLoader::InstantiateOnObject(leaderboardContainer, kRowTemplate);
        if (const Ref<SmallLeaderboardItemView> item = row ? row->GetComponent<SmallLeaderboardItemView>() : nullptr) {
            item->Configure(entries[i], _event);
            // Made from the lowest place up, and read from the first place down.
            row->GetTransform()->SetAsFirstSibling();
        }
    }
    StartCoroutine(Countdown());
}

// Refreshes the time once a second until the race is over. If left is 1, 0 and -1 on three passes,
// the timer is shown, then hidden while the loop goes on, then hidden as the routine ends. A
// completed race ends it even with time left.
Routine InfiniteEnergyBoostViewLevelStartPanel::Countdown() {
    while (_event) {
        const int64_t left = EndTime(*_event) - TimeUtils::ServerTimeNow();
        if (left < 0 || IsCompleted(*_event)) {
            SetActiveIfNotNull(timerContainer, false);
            co_return;
        }
        SetActiveIfNotNull(timerContainer, left > 0);
        if (timerText) {
            timerText->SetText(TimeUtils::FormatTwoDigitDHMSString(left));
        }
        co_yield WaitForSeconds(1);
    }
}

void InfiniteEnergyBoostViewLevelStartPanel::SwitchToLeaderboardView() {
    const Ptr<LeaderboardEventMessage> event = _event;
    const Ptr<ScoreLeaderboard> board = _scoreLeaderboard;
    // Event and board are captured by value, and not through this, so the queued call does not
    // need the panel to outlive the dialog.
    WhenLevelStartHidden([event, board] { ScoreLeaderboardView::PresentActiveEvent(event, board, true, false); });
    HideLevelStartView();
}

void InfiniteEnergyBoostSmallLeaderboardViewItem::Configure(const Ptr<ScoreLeaderboardEntry>& entry,
                                                            const Ptr<LeaderboardEventMessage>& event) {
    // The base goes first, so the localized numbers written below have the last word. It is also
    // called for a null entry, for which no numbers are written here.
    SmallLeaderboardItemView::Configure(entry, event);
    if (!entry) {
        return;
    }
    LocalizationManager& localization = Locate<LocalizationManager>();
    for (const Ref<FontController>& text : rankTexts) {
        text->SetText(localization.GetStringForNumber(entry->rank));
    }
    for (const Ref<FontController>& text : scoreTexts) {
        text->SetText(localization.GetStringForNumber(entry->score));
    }
}

DESCRIBE(InfiniteEnergyBoostJoinOrClaimLevelStartPanel) {
    OPTIONAL_FIELD(startContainer);
    OPTIONAL_FIELD(claimContainer);
    OPTIONAL_FIELD(theme);
    OPTIONAL_FIELD(newPuzzleEngineTheme);
    OPTIONAL_FIELD(oldPuzzleEngineTheme);
    HANDLER(StartClicked);
    HANDLER(ClaimClicked);
}

DESCRIBE(InfiniteEnergyBoostViewLevelStartPanel) {
    // The one field here not marked optional: Configure clears and fills this container without a
    // null check of its own.
    FIELD(leaderboardContainer);
    OPTIONAL_FIELD(themedObject);
    OPTIONAL_FIELD(newPuzzleEngineTheme);
    OPTIONAL_FIELD(oldPuzzleEngineTheme);
    OPTIONAL_FIELD(timerText);
    OPTIONAL_FIELD(timerContainer);
    HANDLER(SwitchToLeaderboardView);
}

DESCRIBE(InfiniteEnergyBoostSmallLeaderboardViewItem) {
    OPTIONAL_FIELD(rankTexts);
}

} // namespace velmora
