/*
 * Carries a race event from the offer to join, through the counting of wins, to the payout of its
 * prize. Each method pairs an event with the player's record and reads three values from it:
 * bucketID tells whether the player has joined, score how far they are, and seenCompleteFlow
 * whether the result is settled. The level-start methods use these to pick a panel and return true
 * when they show one. CountWin raises the scores and hands them to the board's listener.
 * GrantRewardsIfNeeded pays the prize and closes the record, after which claim and grant both pass
 * the race over.
 */
#include "leaderboards/races/RaceManager.h"

#include "app/App.h"
#include "app/state/SaveNow.h"
#include "config/experiments/Experiment.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "core/collections/ServiceLocator.h"
#include "home/HomeController.h"
#include "hud/HUDView.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardGates.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/user/SavedFields.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

/// The records over a copy, since closing a race removes its record.
std::vector<Ptr<UserLeaderboardEventMessage>> RecordsCopy() {
    std::vector<Ptr<UserLeaderboardEventMessage>> records;
    // Without a user state the list stays empty, and null records are left out, so callers can use
    // each record without a check of their own.
    if (const Ptr<UserStateMessage> user = App::User().User()) {
        for (const auto& [id, record] : kSavedLeaderboards.Of(user)) {
            if (record) {
                records.push_back(record);
            }
        }
    }
    return records;
}

/// In portrait modes from V1 up to the last numbered one, a race is offered only to a player with a name.
bool NeedsProfileName() {
    const int mode = static_cast<int>(App::Config().GetPortraitMode());
    return DeviceUtils::IsGamePortraitOrientation() && mode >= static_cast<int>(PortraitMode::V1) && mode <= 99;
}

} // namespace

bool RaceManager::IsRace(const LeaderboardEventMessage& event) const {
    return LeaderboardEvent::GroupKey(event) == GroupKey();
}

// Builds a new vector on each call, so a caller can close a race while it walks the result. The
// order matters to the callers: the join offer takes the last fitting race, the claim and progress
// panels the first.
std::vector<Ptr<LeaderboardEventMessage>> RaceManager::ActiveRaces() const {
    std::vector<Ptr<LeaderboardEventMessage>> races;
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
        if (IsRace(*event)) {
            races.push_back(event);
        }
    }
    return races;
}

Ptr<UserLeaderboardEventMessage> RaceManager::Record(const LeaderboardEventMessage& event) {
    return LeaderboardEvent::UserEvent(event);
}

bool RaceManager::HasProfileName() {
    // Where the game has no dialog to choose a name, nobody is held back for the want of one.
    if (!UpdateProfileView::IsAvailable()) {
        return true;
    }
    const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile();
    return profile && profile->isNameSet;
}

// Asks PrizeFor the same question as the grant does, so the two agree on who has won. A player
// without a record is judged by a default one, and any prize counts here, even one whose reward
// turns out to be empty.
bool RaceManager::IsRewardedFinisher(const LeaderboardEventMessage& event, const Entries& entries) const {
    const Ptr<UserLeaderboardEventMessage> record = Record(event);
    return PrizeFor(event, record ? *record : UserLeaderboardEventMessage(), entries, PlayerOnBoard::IndexOfMe(entries))
        .has_value();
}

bool RaceManager::IsTutorialCompleted() const {
    return HasCompletedTutorial(_kind.tutorial);
}

// Returns true just for the call that completes the tutorial; later calls stop at the completed
// check. The HUD is enabled and the home refreshed only if they exist at that moment, and the
// tutorial counts as completed either way.
bool RaceManager::CompleteFTUEIfNeeded() {
    if (!IsEnabled() || !LeaderboardGates::IsLeaderboard() || HasCompletedTutorial(_kind.tutorial)) {
        return false;
    }
    UserTutorials().Complete(_kind.tutorial);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        if (const Ref<HUDView> hud = home->HUD()) {
            hud->EnableHUD();
        }
        home->Refresh(true, true);
    }
    return true;
}

void RaceManager::StartTrackingExperiments() {
    for (Experiment* experiment : Experiments()) {
        experiment->StartTracking();
    }
}

void RaceManager::EnrollInExperiments() {
    for (Experiment* experiment : Experiments()) {
        experiment->Enroll();
    }
}

void RaceManager::InteractWithExperiments() {
    for (Experiment* experiment : Experiments()) {
        experiment->UserInteractedWithFeature();
    }
}

// Offers a race to join when the gate is open, the tutorial is done, any name that is needed has
// been chosen, no ended race of this kind is waiting to be claimed and no active one is joined.
bool RaceManager::ShowJoinLevelStartToasterIfNeeded(const Ref<GameObject>& container) {
    if (!IsEnabled() || (NeedsProfileName() && !HasProfileName()) || !HasCompletedTutorial(_kind.tutorial)) {
        return false;
    }
    // An ended race is claimed before a new one is offered.
    for (const Ptr<UserLeaderboardEventMessage>& record : RecordsCopy()) {
        const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(record->id);
        if (event && IsRace(*event) && !LeaderboardEvent::IsActive(*event) && !record->seenCompleteFlow) {
            return false;
        }
    }
    Ptr<LeaderboardEventMessage> candidate;
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        const Ptr<UserLeaderboardEventMessage> record = Record(*event);
        // One joined race rules out the offer, even if an earlier event was already picked as
        // candidate. With events A (no record), B (bucketID 0) and C (bucketID 12) the result is
        // false; without C the offer is for B, since a later candidate replaces an earlier one.
        if (record && record->bucketID > 0) {
            return false;
        }
        if (!record || record->bucketID == 0) {
            candidate = event;
        }
    }
    if (!candidate) {
        return false;
    }
    _kind.joinOrClaimPanel(container, candidate);
    return true;
}

// Looks in two places, because a race can be due for claiming before or after it leaves the active
// list. The first pass takes races that have ended, the second those still active but already
// completed. The first panel shown stops the search.
bool RaceManager::ShowClaimToasterIfNeeded(const Ref<GameObject>& container) {
    if (!IsEnabled()) {
        return false;
    }
    const bool autoMark = AutoMarksEndedRaces();
    for (const Ptr<UserLeaderboardEventMessage>& record : RecordsCopy()) {
        if (record->seenCompleteFlow) {
            continue;
        }
        const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(record->id);
        if (event && !LeaderboardEvent::IsActive(*event) && IsRace(*event) && OfferClaim(container, event, autoMark)) {
            return true;
        }
    }
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        const Ptr<UserLeaderboardEventMessage> record = Record(*event);
        // A completed race without a record passes this test too; only a record with
        // seenCompleteFlow set holds it back.
        if (LeaderboardEvent::IsCompleted(*event) && !(record && record->seenCompleteFlow) &&
            OfferClaim(container, event, autoMark)) {
            return true;
        }
    }
    return false;
}

bool RaceManager::OfferClaim(const Ref<GameObject>& container, const Ptr<LeaderboardEventMessage>& event,
                             bool autoMark) const {
    // The panel is shown unless the layout closes races by itself and nothing is left to collect.
    // With autoMark true and rewards pending the player still gets the panel; with autoMark true
    // and none pending the race is closed silently, and false lets the caller go on to the next
    // race.
    if (!autoMark || LeaderboardEvent::HasPendingRewards(*event)) {
        _kind.joinOrClaimPanel(container, event);
        return true;
    }
    LeaderboardManager::Instance().MarkSeenCompleteFlow(event);
    return false;
}

bool RaceManager::ShowInProgressLevelStartToasterIfNeeded(const Ref<GameObject>& container) {
    if (!IsEnabled()) {
        return false;
    }
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        const Ptr<UserLeaderboardEventMessage> record = Record(*event);
        if (record && record->bucketID != 0 && !LeaderboardEvent::IsCompleted(*event)) {
            _kind.leaderboardPanel(container, event);
            return true;
        }
    }
    return false;
}

// Besides answering, this starts the tracking of the experiments, so call it only when a record is
// about to be made. A record with bucketID 0 does not count as joined and passes.
bool RaceManager::MayCreateRecord(const LeaderboardEventMessage& event, std::string_view existsMessage) {
    if (const Ptr<UserLeaderboardEventMessage> record = Record(event); record && record->bucketID > 0) {
        Log::Error(existsMessage, event.id);
        return false;
    }
    StartTrackingExperiments();
    return true;
}

void RaceManager::TellBoard(const UserLeaderboardEventMessage& record) {
    // The board's next load asks the backend with the score that its listener holds.
    if (const Ptr<LeaderboardListener> listener = LeaderboardAPI::Instance().GetListener(record.id)) {
        listener->SetScore(record.score);
    }
}

// The score stops at the winning score: with MaxScore 10, a record at 9 goes to 10 and its board
// is told, and the next win leaves it alone and out of the returned count.
int RaceManager::CountWin() const {
    if (!IsEnabled()) {
        return 0;
    }
    int counted = 0;
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        const Ptr<UserLeaderboardEventMessage> record = Record(*event);
        if (record && record->bucketID > 0 && record->score < MaxScore(record.Get())) {
            ++record->score;
            ++counted;
            TellBoard(*record);
        }
    }
    return counted;
}

// Judges the player's place, shows the gift dialog if a prize is due, and closes the record once
// the dialog calls back. A record that is already closed goes straight to the handler, so a second
// call pays nothing.
void RaceManager::GrantRewardsIfNeeded(const Ptr<ScoreLeaderboard>& board, const Ptr<LeaderboardEventMessage>& event,
                                       const BoardHandler& completionHandler) {
    if (!IsEnabled() || !event) {
        return;
    }
    const Ptr<UserLeaderboardEventMessage> record = Record(*event);
    const Entries* entries = nullptr;
    // The board passed in is preferred. If it is null or empty, the entries cached in the record
    // serve instead, so a result can be judged without a fresh load.
    if (board && !board->entries.empty()) {
        entries = &board->entries;
    } else if (record && record->cachedLeaderboard && !record->cachedLeaderboard->entries.empty()) {
        entries = &record->cachedLeaderboard->entries;
    }
    // Without a board there is nothing to judge by, so the race stays open to be claimed later.
    if (!record || record->bucketID == 0 || record->seenCompleteFlow || !entries) {
        completionHandler.InvokeIfSet(board);
        return;
    }
    // Captures copies, not references, because the dialog can run it after this method has
    // returned. The mark comes before SaveNow so that the save holds it, and the handler gets the
    // board as passed in, null included, even if the cached entries were used.
    const auto close = [event, board, completionHandler] {
        LeaderboardManager::Instance().MarkSeenCompleteFlow(event);
        SaveNow();
        completionHandler.InvokeIfSet(board);
    };
    const std::optional<Prize> prize = PrizeFor(*event, *record, *entries, PlayerOnBoard::IndexOfMe(*entries));
    // A player who earned nothing, or whose reward has no items, sees no dialog; the race is
    // closed at once so that it is not offered again.
    if (!prize || !prize->reward || prize->reward->items.empty()) {
        close();
        return;
    }
    const Ptr<RewardList> items = New<RewardList>(prize->reward->items);
    // The prize and the closed record reach the save together, so that a kill at any moment pays it once.
    EventRewardView::PresentGiftDialog(prize->box, items, [items, category = prize->category, close] {
        // Awarding must come before close, since close is what triggers the save.
        AwardUser(*items, category, true);
        close();
    });
}

} // namespace velmora
