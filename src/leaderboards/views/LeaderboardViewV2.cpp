/*
 * Loads a race's board, keeps the player's place and last seen score in the record, and settles
 * the prize at the end. Configure starts a reload while something is missing, and LoadComplete
 * stores the answer and runs Configure again, with _answering keeping the two from looping.
 * Ranking, prize and closing all read their rows through Entries. PresentRewards and HideDialog
 * can each finish an ended race by marking it as seen and saving.
 */
#include "leaderboards/views/LeaderboardViewV2.h"

#include "app/control/AppController.h"
#include "core/collections/ServiceLocator.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "leaderboards/views/ScoreLeaderboardIntroView.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

using namespace LeaderboardEvent;

void LeaderboardViewV2::Configure() {
    const Ptr<UserLeaderboardEventMessage> record = _event ? UserEvent(*_event) : nullptr;
    // The base class configures the view only when the board, the record and the record's cached
    // board are all there.
    if (!_scoreLeaderboard || !record || !record->cachedLeaderboard) {
        // A load that has just answered and left no record to read from is not asked again from its own answer: a
        // board held by the listener answers at once, and would answer the same for good.
        if (_event && !_answering) {
            LeaderboardAPI::Instance().Reload(*_event, Bind(this, &LeaderboardViewV2::LoadComplete));
        }
        return;
    }
    ScoreLeaderboardView::Configure();
}

void LeaderboardViewV2::LoadComplete(bool success, Ptr<ScoreLeaderboard> board) {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_event);
    if (!success || !board) {
        // A failed load falls back to a cached board that has rows. ConfigureCached is empty in
        // this class, so what is drawn is up to an override.
        if (record && record->cachedLeaderboard && !record->cachedLeaderboard->entries.empty()) {
            ConfigureCached();
        }
        return;
    }
    if (record) {
        record->bucketID = board->bucketID;
        record->league = board->league;
    }
    PlayerOnBoard::Rank(*board, *_event);
    _scoreLeaderboard = board;
    // Taken again after the load, since the race may have ended while it ran.
    _isExpired = IsCompleted(*_event);
    // With a board and the record's cache filled by the load, this configures the view.
    const bool wasAnswering = std::exchange(_answering, true);
    Configure();
    // Puts back the former value instead of false, so that an answer arriving within another
    // doesn't lift the outer one's guard.
    _answering = wasAnswering;
}

void LeaderboardViewV2::Refresh() {
    const std::vector<Ptr<ScoreLeaderboardEntry>> entries = Entries();
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_event);
    for (int i = 0; i < std::ssize(entries); ++i) {
        // Entries returns a copy of the vector, but its elements are pointers, so the rank is
        // written to the board's own entries.
        entries[i]->rank = i + 1;
        if (record && PlayerOnBoard::IsMe(*entries[i])) {
            record->rank = i + 1;
            record->lastSeenScore = Score(*_event);
        }
    }
}

std::vector<Ptr<ScoreLeaderboardEntry>> LeaderboardViewV2::Entries() const {
    // A loaded board without rows counts as none and gives way to the cached one.
    if (_scoreLeaderboard && !_scoreLeaderboard->entries.empty()) {
        return _scoreLeaderboard->entries;
    }
    const Ptr<UserLeaderboardEventMessage> record = _event ? UserEvent(*_event) : nullptr;
    return record && record->cachedLeaderboard ? record->cachedLeaderboard->entries
                                               : std::vector<Ptr<ScoreLeaderboardEntry>>{};
}

int LeaderboardViewV2::PlayerIndex() const {
    return PlayerOnBoard::IndexOfMe(Entries());
}

void LeaderboardViewV2::PresentRewards() {
    const std::vector<Ptr<ScoreLeaderboardEntry>> entries = Entries();
    // While the race runs, or without rows to tell the place from, nothing happens and the dialog
    // stays open.
    if (!_isExpired || entries.empty()) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    const int index = PlayerIndex();
    // The index counts from 0: with three rankRewards, indexes 0 to 2 have a prize, while fourth
    // place (3) and a player not found (-1) finish the race without a gift dialog.
    if (index < 0 || index >= std::ssize(_event->rankRewards)) {
        _completionHandler.InvokeIfSet(_scoreLeaderboard);
        LeaderboardManager::Instance().MarkSeenCompleteFlow(_event);
        Locate<AppController>().SaveNow();
        return;
    }
    const Ptr<LevelRewardMessage>& row = _event->rankRewards[index];
    // A null reward row becomes an empty list, so the gift dialog still opens and its callback
    // still marks the race as seen.
    const auto items = New<RewardList>(row ? row->items : RewardList{});
    // The source names the place counted from 1, so index 0 ends in _Rank1.
    const std::string source = Concat(GroupKey(*_event), "_Rank", index + 1);
    // Copies for the callback, which must not rely on a view that is already fading out.
    const Ptr<LeaderboardEventMessage> event = _event;
    const Ptr<ScoreLeaderboard> board = _scoreLeaderboard;
    const Action<Ptr<ScoreLeaderboard>> completion = _completionHandler;
    EventRewardView::PresentGiftDialog(
        GetRewardBoxType(index), items,
        [event, board, completion, items, source] {
            // Seen before the items are credited, so that no save holds the prize without the race's end.
            LeaderboardManager::Instance().MarkSeenCompleteFlow(event);
            AwardUser(*items, source, true);
            Locate<AppController>().SaveNow();
            completion.InvokeIfSet(board);
        },
        {}, UseBasicGiftDialog());
}

void LeaderboardViewV2::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
    const std::vector<Ptr<ScoreLeaderboardEntry>> entries = Entries();
    // Without a prize place, closing is what finishes an ended race. With one, the race isn't
    // marked as seen here, because its prize is settled in PresentRewards.
    if (_isExpired && !entries.empty() && !PlayerOnBoard::HasPrizePlace(entries, *_event)) {
        ScoreLeaderboardIntroView::PresentCompleted(_event, _scoreLeaderboard);
        LeaderboardManager::Instance().MarkSeenCompleteFlow(_event);
        Locate<AppController>().SaveNow();
    }
    _completionHandler.InvokeIfSet(_scoreLeaderboard);
}

// No special box for any place, unless a derived board overrides this.
EventRewardBoxType LeaderboardViewV2::GetRewardBoxType(int) const {
    return EventRewardBoxType::None;
}

DESCRIBE(LeaderboardViewV2) {
    HANDLER(HideDialog);
    HANDLER(ClaimClicked);
}

} // namespace velmora
