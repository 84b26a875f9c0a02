/*
 * Picks what opens when the player enters a board: its result, the running board, the join flow or
 * the introduction. Enter tests these in that order and the first that fits wins. Joining passes
 * through a check for a profile name and then the qualification gift, and ends in JoinLeaderboard,
 * which opens the board or shows a warning toast. The callbacks capture the event by value, since
 * they may run after the caller has returned.
 */
#include "leaderboards/views/LeaderboardTabEntry.h"

#include "app/App.h"
#include "app/dialogs/ToastManager.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/races/RaceManager.h"
#include "leaderboards/views/ScoreLeaderboardIntroView.h"
#include "leaderboards/views/ScoreLeaderboardView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "profile/UpdateProfileView.h"

namespace velmora::LeaderboardTabEntry {

using namespace LeaderboardEvent;

namespace {

constexpr const char* kTicketsGroup = "leaderboard_tickets";

// Without a profile name the profile dialog comes first, and the name is tested again in its
// callback: if there is still none, nothing is joined.
void JoinWithProfileName(const Ptr<LeaderboardEventMessage>& event) {
    if (RaceManager::HasProfileName()) {
        ClaimQualificationGiftIfNeededAndJoinLeaderboard(event);
        return;
    }
    UpdateProfileView::Present([event] {
        if (RaceManager::HasProfileName()) {
            ClaimQualificationGiftIfNeededAndJoinLeaderboard(event);
        }
    });
}

} // namespace

void Enter(const Ptr<LeaderboardEventMessage>& event, bool goToLevelStartOnClose, bool goToEventsViewOnClose) {
    if (!event) {
        return;
    }
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*event);
    // A bucketID above 0 marks a board already joined. A missing record or a bucketID of 0 goes on
    // to the join and introduction paths.
    if (record && record->bucketID > 0) {
        if (IsCompleted(*event)) {
            LeaderboardManager::Instance().ShowResult(event->id, false, {});
        } else {
            ScoreLeaderboardView::PresentActiveEvent(event, nullptr, goToLevelStartOnClose, goToEventsViewOnClose);
        }
        return;
    }
    if (CanJoinBucket(*event)) {
        JoinWithProfileName(event);
        return;
    }
    if (GroupKey(*event) == kTicketsGroup) {
        UserTutorials().Complete(Tutorials::Leaderboards);
    }
    ScoreLeaderboardIntroView::Present(event, {});
}

void ClaimQualificationGiftIfNeededAndJoinLeaderboard(const Ptr<LeaderboardEventMessage>& event) {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*event);
    if ((record && record->receivedQualifyGift) || !IsUserQualified(*event)) {
        JoinLeaderboard(event);
        return;
    }
    // A legacy board's gift is given once a kind: a later board of the kind joins without it.
    if (MetaData(*event).UsesLegacyAutoJoin) {
        AppStateMessage& state = *App::State();
        // The stored value is an event id, kept per scheduledEventType: with 12 stored, events 11
        // and 12 join without a gift, while event 13 stores 13 and goes on to the gift.
        if (state.GetLastLeaderboardQualificationAwardEventID(event->scheduledEventType) >= event->id) {
            if (record) {
                record->receivedQualifyGift = true;
            }
            JoinLeaderboard(event);
            return;
        }
        state.SetLastLeaderboardQualificationAwardTime(event->scheduledEventType, event->id);
    }
    // The join waits in the gift's callback, so the board doesn't open over the gift.
    LeaderboardManager::Instance().AwardAndShowQualificationGift(event, [event] { JoinLeaderboard(event); });
}

void JoinLeaderboard(const Ptr<LeaderboardEventMessage>& event) {
    LeaderboardManager::Instance().JoinLeaderboard(event, [event](bool joined, Ptr<ScoreLeaderboard> board) {
        if (!joined) {
            ToastManager::PresentLocalizedWarning("LEADERBOARD:LOAD_ERROR:GENERIC");
            return;
        }
        ScoreLeaderboardView::PresentActiveEvent(event, board, true, false);
    });
}

} // namespace velmora::LeaderboardTabEntry
