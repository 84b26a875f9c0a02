/*
 * Runs the player's part in a ticket sweepstakes. The announced event comes from the user config,
 * the player's progress from a saved record, and the two belong together only when their ids
 * match. A routine started at login keeps refreshing: it starts a record, syncs tickets or fetches
 * claim instructions, depending on the time. Won levels and granted items raise a local pending
 * count that the meter reads at once, and a sync later reconciles it with the server's ticket ids.
 * The contributions at the end connect this to levels, popups and rewards.
 */
#include "sweepstakes/SweepstakesManager.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/control/AppSteps.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/events/Listeners.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/app/Preferences.h"
#include "events/EventsService.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/levels/PuzzleManager.h"
#include "game/levels/SkippedLevels.h"
#include "home/doobers/CurrencyPictures.h"
#include "hud/HomePopups.h"
#include "hud/RewardsQueue.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/sweepstakes/SweepstakesReplies.h"
#include "messages/user/SavedFields.h"
#include "profile/UpdateProfileView.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/screen/BoardWinItems.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesAPI.h"
#include "sweepstakes/SweepstakesEvents.h"
#include "sweepstakes/SweepstakesGates.h"
#include "sweepstakes/views/SweepstakesEventDialogs.h"
#include "sweepstakes/views/SweepstakesEventOverView.h"
#include "sweepstakes/views/SweepstakesResultViews.h"
#include "sweepstakes/views/SweepstakesRulesView.h"

#include <algorithm>

namespace velmora {

namespace {

Global<SweepstakesManager> instance;

constexpr char kEarnedEvent[] = "sweepstakes_earned";
constexpr char kWinnerAvatarSeen[] = "SweepstakesWinnerCustomAvatarPopupSeen";
constexpr int64_t kClaimWarningInterval = 60;
/// The first sweepstakes whose top 10,000 counts for mastery.
constexpr int kMasteryMinSweepstakesId = 2;
constexpr int kTopFinishRank = 10000;

void LevelWon(const LevelResult& result) {
    if (SweepstakesManager::Instance().IsActive()) {
        SweepstakesManager::Instance().LevelWon(result.puzzle->level, IsHardLevel(*result.puzzle));
    }
}

// Asks with won set to false, because the count of attempts does not yet include the one being
// given up; the result is what a win would have brought.
ForfeitedCurrency ForfeitedTickets(const LevelResult& level) {
    const PuzzleMessage& puzzle = *level.puzzle;
    return {SweepstakesManager::Instance().GetTicketsForLevel(puzzle.level, IsHardLevel(puzzle), false),
            SweepstakesManager::kIconPath, "LEVEL_LOSE:SWEEPSTAKES_WARNING",
            "MULTI_WARNING_UPSELL:CURRENCY_SWEEPSTAKES_TICKETS"};
}

std::string TicketPicture(CurrencyType type) {
    return type == CurrencyType::SweepstakesTickets ? SweepstakesManager::kIconPath : "";
}

BoardWinItem TicketsForLevel(const PuzzleMessage& puzzle) {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    const int tickets = sweepstakes.GetTicketsForLevel(puzzle.level, IsHardLevel(puzzle), false);
    // A player who has not joined wins no tickets, so nothing is doubled for them either.
    return {.amount = tickets, .doubled = tickets > 0 && sweepstakes.IsMultiplierActive()};
}

int CreditSweepstakesTickets(int quantity) {
    SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    if (sweepstakes.IsActive()) {
        // The separate total lets a sync notice granted tickets even when the player's level has
        // not changed. IsActive has already established that there is a record.
        sweepstakes.Record()->totalRewardedTickets += quantity;
        sweepstakes.EarnTickets(quantity);
    }
    return 0;
}

int WonTickets(const LevelResult& level) {
    const PuzzleMessage& puzzle = *level.puzzle;
    return SweepstakesManager::Instance().GetTicketsForLevel(puzzle.level, IsHardLevel(puzzle), true);
}

/// A text that cannot be read counts as empty: the backend's message is outside input.
int64_t ParsedTime(const std::string& text) {
    try {
        return text.empty() ? 0 : TimeUtils::GetUnixTimeFromDateTimeString(text);
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

bool HasItems(const Ptr<SweepstakesMeterRewardMessage>& tier) {
    return tier && !tier->items.empty();
}

// True for an empty tier as well, so callers check HasItems first. A null item makes it false.
bool AllTickets(const SweepstakesMeterRewardMessage& tier) {
    return std::ranges::all_of(tier.items, [](const Ptr<RewardItemMessage>& item) {
        return item && item->id == RewardItemMessage::SweepstakesItemId;
    });
}

// Gives 1 outside a multiplier period, so the value can go straight into the ticket calculation.
int MultiplierValue(const SweepstakesManager& sweepstakes) {
    const Ptr<SweepstakesMultiplierMessage> multiplier = sweepstakes.ActiveMultiplier();
    return multiplier ? multiplier->multiplier : 1;
}

// The first refresh runs before the first wait. The loop has no end of its own and reads the state
// afresh on each pass, so a changed config or record is picked up without a restart.
Routine RefreshEveryFewSeconds() {
    while (true) {
        SweepstakesManager::Instance().Refresh();
        co_yield WaitForSecondsRealtime(SweepstakesManager::kRefreshSeconds);
    }
}

// A skipped level arrives as a bare number, without the puzzle that IsHardLevel needs, so it
// counts as not hard.
void SkippedLevelWon(int level) {
    if (SweepstakesGates::IsSweepstakes() && SweepstakesManager::Instance().IsActive()) {
        SweepstakesManager::Instance().LevelWon(level, false);
    }
}

} // namespace

SweepstakesManager& SweepstakesManager::Instance() {
    return *instance;
}

int64_t SweepstakesManager::TimeOf(const std::string& text) {
    return ParsedTime(text);
}

void SweepstakesManager::Initialize() {
    SweepstakesManager& self = Instance();
    // The login step may run again in the same session; without this check a second loop would
    // refresh alongside the first.
    if (!self._refreshRoutine || !self._refreshRoutine->IsRunning()) {
        self._refreshRoutine = CoroutineHelper::StartCoroutine(RefreshEveryFewSeconds());
    }
}

Ptr<SweepstakesMessage> SweepstakesManager::Message() {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    // An id of 0 means that nothing is announced. Folding it into null leaves callers a single
    // case to test.
    if (!config || !config->sweepstakes || config->sweepstakes->id == 0) {
        return nullptr;
    }
    return config->sweepstakes;
}

// The saved record may still be that of an earlier sweepstakes. Code that needs the current one
// compares ids or goes through IsActive.
Ptr<UserSweepstakesMessage> SweepstakesManager::Record() {
    const Ptr<UserStateMessage> user = App::User().User();
    return user ? kSavedSweepstakes.Of(user) : nullptr;
}

const std::vector<Ptr<SweepstakesMeterRewardMessage>>& SweepstakesManager::MeterRewards() {
    // A static empty list, because the function returns a reference that has to outlive the call.
    static const std::vector<Ptr<SweepstakesMeterRewardMessage>> none;
    const Ptr<AppContext> context = App::Context();
    return context && context->autoRegisteredMessages ? context->autoRegisteredMessages->sweepstakesMeterRewards : none;
}

const std::vector<Ptr<SweepstakesLeaderboardRewardMessage>>& SweepstakesManager::LeaderboardRewards() {
    static const std::vector<Ptr<SweepstakesLeaderboardRewardMessage>> none;
    const Ptr<AppContext> context = App::Context();
    return context && context->autoRegisteredMessages ? context->autoRegisteredMessages->sweepstakesLeaderboardRewards
                                                      : none;
}

int64_t SweepstakesManager::StartTime() const {
    const Ptr<SweepstakesMessage> message = Message();
    return message ? ParsedTime(message->startTime) : 0;
}

int64_t SweepstakesManager::EndTime() const {
    const Ptr<SweepstakesMessage> message = Message();
    return message ? ParsedTime(message->endTime) : 0;
}

// True only with both a message and a record of the same id. ActiveMultiplier,
// CreditSweepstakesTickets and SyncSweepstakesWithServer rely on this when they dereference either
// one without a null check of their own.
bool SweepstakesManager::IsActive() const {
    const Ptr<SweepstakesMessage> message = Message();
    const Ptr<UserSweepstakesMessage> record = Record();
    return SweepstakesGates::IsSweepstakes() && message && record && record->id == message->id &&
           EventsService::IsActive(StartTime(), EndTime());
}

// Negative once the end has passed, which ShowPopupIfNeeded takes as ended. Without a message the
// end is 0, so the result is far below zero as well.
int SweepstakesManager::TimeRemaining() const {
    return static_cast<int>(EndTime() - TimeUtils::ServerTimeNow());
}

// Counts tickets that the server has not confirmed yet, so the meter moves as soon as they are
// earned.
int SweepstakesManager::TicketCount() const {
    const Ptr<UserSweepstakesMessage> record = Record();
    return record ? record->pendingTicketCount : 0;
}

int SweepstakesManager::SecondPrizeGemCount() const {
    const Ptr<SweepstakesMessage> message = Message();
    return Experiment809_NewGemEconomy::GetModifiedGems(message ? message->secondPrizeGems : 0);
}

int SweepstakesManager::ThirdPrizeGemCount() const {
    const Ptr<SweepstakesMessage> message = Message();
    return Experiment809_NewGemEconomy::GetModifiedGems(message ? message->thirdPrizeGems : 0);
}

Ptr<SweepstakesMultiplierMessage> SweepstakesManager::ActiveMultiplier() const {
    if (!IsActive()) {
        return nullptr;
    }
    // Where periods overlap, the first in the message's order wins; their multipliers are not
    // combined.
    for (const Ptr<SweepstakesMultiplierMessage>& period : Message()->multipliers) {
        if (period && EventsService::IsActive(ParsedTime(period->startTime), ParsedTime(period->endTime))) {
            return period;
        }
    }
    return nullptr;
}

bool SweepstakesManager::IsMultiplierActive() const {
    return ActiveMultiplier() != nullptr;
}

// With exactly 86400 seconds left this is still false, with 86399 it is true. The IsActive test
// keeps it false after the end, when the difference is negative and would pass the comparison.
bool SweepstakesManager::IsFinalDay() const {
    return IsActive() && EndTime() - TimeUtils::ServerTimeNow() < 86400;
}

// Null covers an empty list too, so a non-null result means that winners have been announced. The
// pointer leads into the config's message and should not be kept across a config update.
const std::vector<Ptr<SweepstakesWinnerInfoMessage>>* SweepstakesManager::Winners() const {
    const Ptr<SweepstakesMessage> message = Message();
    if (!message || !Record() || message->winners.empty()) {
        return nullptr;
    }
    return &message->winners;
}

bool SweepstakesManager::IsWinner() const {
    const auto* winners = Winners();
    if (!winners) {
        return false;
    }
    const int me = App::User().State()->NumericUserID();
    return std::ranges::any_of(
        *winners, [me](const Ptr<SweepstakesWinnerInfoMessage>& winner) { return winner && winner->userId == me; });
}

// Means shown recently rather than ever: it turns false again once kTimeWarningInterval has
// passed. The time sits in the saved record, and storing 0 makes the warning due again.
bool SweepstakesManager::TimeWarningShown() const {
    const Ptr<UserSweepstakesMessage> record = Record();
    return record && TimeUtils::ServerTimeNow() - record->lastTimeWarningShown < kTimeWarningInterval;
}

void SweepstakesManager::SetTimeWarningShown(bool shown) {
    if (const Ptr<UserSweepstakesMessage> record = Record()) {
        record->lastTimeWarningShown = shown ? TimeUtils::ServerTimeNow() : 0;
    }
}

// Works like TimeWarningShown, but the time is held by this manager and not by the saved record,
// so it is not kept with the player's progress.
bool SweepstakesManager::ClaimWarningShown() const {
    return TimeUtils::ServerTimeNow() - _lastClaimWarningShownTime < kClaimWarningInterval;
}

void SweepstakesManager::SetClaimWarningShown(bool shown) {
    _lastClaimWarningShownTime = shown ? TimeUtils::ServerTimeNow() : 0;
}

// Taking a pointer to member lets one getter and one setter serve the record's different shown
// flags. Without a record the getter gives false and the setter does nothing.
bool SweepstakesManager::Shown(bool UserSweepstakesMessage::* flag) {
    const Ptr<UserSweepstakesMessage> record = Record();
    return record && (*record).*flag;
}

void SweepstakesManager::SetShown(bool UserSweepstakesMessage::* flag, bool shown) {
    if (const Ptr<UserSweepstakesMessage> record = Record()) {
        (*record).*flag = shown;
    }
}

Ptr<ClaimInstructionsMessage> SweepstakesManager::ClaimInstructions() {
    const Ptr<UserSweepstakesMessage> record = Record();
    return record ? record->claimInstructions : nullptr;
}

bool SweepstakesManager::ClaimSubmitted() const {
    const Ptr<ClaimInstructionsMessage> claim = ClaimInstructions();
    return claim && !claim->submittedEmailAddress.empty();
}

bool SweepstakesManager::ClaimReplySent() const {
    const Ptr<ClaimInstructionsMessage> claim = ClaimInstructions();
    return claim && claim->emailReplySent;
}

// Needs the backend's confirmation in the instructions; having submitted an address is not enough.
// After GrantReward has set rewardClaimed this stays false for the record.
bool SweepstakesManager::ReadyToClaim() const {
    const Ptr<ClaimInstructionsMessage> claim = ClaimInstructions();
    return !Shown(&UserSweepstakesMessage::rewardClaimed) && claim && claim->confirmed;
}

bool SweepstakesManager::RewardExpired() const {
    const Ptr<ClaimInstructionsMessage> claim = ClaimInstructions();
    return !Shown(&UserSweepstakesMessage::rewardExpiredShown) && claim && claim->expired;
}

// Starts at most one popup per call and returns true when it did, so the order of the checks is
// their priority. Conditions that are still unmet come up again on a later call.
bool SweepstakesManager::ShowPopupIfNeeded() {
    if (!SweepstakesGates::IsSweepstakes()) {
        return false;
    }
    const Ptr<UserConfigMessage> config = App::UserConfig();
    if (config && !config->sweepstakesWinnerCustomAvatar.empty() && !Preferences::HasKey(kWinnerAvatarSeen)) {
        // Stored before the view opens, so the popup comes once. This step stands ahead of the
        // record checks because the avatar depends on the config alone.
        Preferences::SetInt(kWinnerAvatarSeen, 1);
        UpdateProfileView::Present({});
        return true;
    }
    const Ptr<UserSweepstakesMessage> record = Record();
    if (!record || !Message()) {
        return false;
    }
    if (IsActive() && !record->eventLiveShown) {
        // Without tickets the popup opens and the flag is left alone here, so it can return on a
        // later call. A player who already holds tickets has evidently found the event: the flag
        // is set and the checks go on.
        if (TicketCount() <= 0) {
            SweepstakesPopupView::Present();
            return true;
        }
        record->eventLiveShown = true;
    }
    // Both reasons for this warning require a running event, so it has to come before the return
    // for events that have not ended.
    if (!TimeWarningShown() && (IsMultiplierActive() || IsFinalDay())) {
        SweepstakesTimeWarningView::Present();
        SetTimeWarningShown(true);
        return true;
    }
    const bool ended = TimeRemaining() < 0;
    const bool winner = IsWinner();
    if (!ended) {
        return false;
    }
    // Only the record of the announced sweepstakes has an end to show; an older one is replaced once it starts.
    if (!record->eventOverShown && record->id == Message()->id) {
        // True is returned while the leaderboard is still loading, and the view opens from the
        // callback. If the refresh fails, eventOverShown stays false and a later call tries again.
        RefreshLeaderboard(true, [](bool refreshed) { Instance().ShowEventOver(refreshed); });
        return true;
    }
    // For players who did not win. Winners() is null until winners are announced, so the results
    // wait for that instead of telling everyone they lost as soon as the event ends.
    if (!record->loserResultsShown && !record->winnerResultsShown && !winner && Winners()) {
        SweepstakesResultsView::Present();
        return true;
    }
    // A winner's results also wait for the claim instructions, which Refresh fetches once the
    // event is over.
    if (winner && !record->winnerResultsShown && record->claimInstructions) {
        SweepstakesResultsView::Present();
        return true;
    }
    if (winner && ReadyToClaim()) {
        SweepstakesPrizeClaimedView::Present();
        return true;
    }
    if (RewardExpired()) {
        SweepstakesRulesView::PresentClaim();
        // Setting the flag makes RewardExpired false from now on and also stops
        // FetchClaimInstructions from asking again.
        record->rewardExpiredShown = true;
        return true;
    }
    // The claim dialog shows the record's instructions: until they come there is nothing to remind of.
    if (winner && record->claimInstructions && !ClaimSubmitted() && !ClaimReplySent() && !ClaimWarningShown()) {
        SweepstakesRulesView::PresentClaim();
        SetClaimWarningShown(true);
        return true;
    }
    return false;
}

void SweepstakesManager::ShowEventOver(bool refreshed) {
    const Ptr<UserSweepstakesMessage> record = Record();
    // Everything is checked again because time has passed since the request: the record may have
    // been replaced, or the end already shown by another call.
    if (!refreshed || !record || record->eventOverShown) {
        return;
    }
    // A board without the player's own row counts as no tickets: the popup's over state shows their numbers.
    const Ptr<SweepstakesLeaderboardEntryJson> mine = MyLeaderboardEntry();
    // This flag also releases the next sweepstakes, since Refresh replaces an older record only
    // when its end has been shown.
    record->eventOverShown = true;
    if (!mine || mine->points < 1) {
        SweepstakesPopupView::Present();
    } else {
        SweepstakesEventOverView::Present();
        // Rank 10000 still counts and 10001 does not. Being under the eventOverShown guard, a
        // sweepstakes adds at most one finish.
        if (record->id >= kMasteryMinSweepstakesId && mine->displayRank <= kTopFinishRank) {
            ++record->top10kFinishes;
        }
    }
    // Raised last, so listeners that read top10kFinishes find this finish included.
    Raise(SweepstakesEnded{});
}

void SweepstakesManager::Refresh() {
    const Ptr<SweepstakesMessage> message = Message();
    if (!SweepstakesGates::IsSweepstakes() || !message) {
        return;
    }
    // Tests the time window directly instead of calling IsActive, which is false without a
    // matching record, and a missing or older record is exactly the case that has to be handled
    // here.
    if (EventsService::IsActive(StartTime(), EndTime())) {
        const Ptr<UserSweepstakesMessage> record = Record();
        // A record of an earlier sweepstakes whose end has not been shown yet holds the next one back.
        if (!record || (record->id != message->id && record->eventOverShown)) {
            StartNewSweepstakes();
        } else {
            SyncSweepstakesWithServer(false);
        }
        return;
    }
    // Outside the window there is nothing to sync. Instructions are fetched for announced winners
    // and for a record whose winner results were already shown.
    if (IsWinner() || (Record() && Record()->winnerResultsShown)) {
        FetchClaimInstructions();
    }
}

void SweepstakesManager::StartNewSweepstakes() {
    const Ptr<SweepstakesMessage> message = Message();
    if (!message) {
        return;
    }
    const int id = message->id;
    // The id is captured so that the reply can be compared with the config of that moment; a reply
    // for a sweepstakes that is no longer announced is dropped.
    SweepstakesAPI::Instance().Start(id, PlayerLevel(), [id](const SweepstakesAPI::Tickets* tickets) {
        const Ptr<SweepstakesMessage> current = Message();
        const Ptr<UserStateMessage> user = App::User().User();
        if (!tickets || !current || current->id != id || !user) {
            return;
        }
        const Ptr<UserSweepstakesMessage> previous = kSavedSweepstakes.Of(user);
        auto record = New<UserSweepstakesMessage>();
        record->id = id;
        record->ticketIds = *tickets;
        std::ranges::sort(record->ticketIds);
        // Both levels start at the current one: initialLevel is the base for the levels gained
        // that the earned events report, and serverSyncLevel says that the server is up to date.
        // With the pending count equal to the number of ids, the first sync has nothing to send.
        record->serverSyncLevel = record->initialLevel = PlayerLevel();
        record->pendingTicketCount = static_cast<int>(tickets->size());
        // The new record replaces the old one entirely, so the finish counts, which span several
        // sweepstakes, have to be carried over by hand.
        record->top10kFinishes = previous ? previous->top10kFinishes : 0;
        record->top10kFinishesServer = previous ? previous->top10kFinishesServer : 0;
        kSavedSweepstakes.Of(user) = record;
    });
}

// Zero means that no tickets can be earned: the event is not running for this player, there is no
// level, or the tutorial has not been completed.
int SweepstakesManager::GetTicketsForLevel(int level, bool hard, bool won) const {
    if (!IsActive() || level == 0 || !HasCompletedTutorial(Tutorials::SweepstakesV2FTUE)) {
        return 0;
    }
    // After a win the attempts already include the winning one; before it, one is added for the
    // attempt in play. Two recorded attempts with won false and three with won true both give
    // attempt 3, so the preview matches the payout.
    const int attempt = PuzzleManager::Instance().GetAttempts(level) + (won ? 0 : 1);
    return SweepstakesTickets::ForWin(attempt, UserAccount().IsNewPuzzleEngineAndEconomy(), hard,
                                      MultiplierValue(*this));
}

void SweepstakesManager::LevelWon(int level, bool hard) {
    const int tickets = GetTicketsForLevel(level, hard, true);
    const Ptr<UserSweepstakesMessage> record = Record();
    if (tickets == 0 || !record) {
        return;
    }
    // The tickets are added before the event is logged, so the TicketCount it reports includes
    // them.
    EarnTickets(tickets);
    Locate<RewardsQueue>().QueueSweepstakesTickets(tickets);
    ClientEventData data(record->id, tickets, level - record->initialLevel, TicketCount(),
                         PuzzleManager::Instance().GetAttempts(level), level, hard ? "1" : "0", MultiplierValue(*this));
    Locate<Tracker>().AddClientEvent(kEarnedEvent, data.SetNotes(AppConfig::VERSION()));
    // Forced, so a win goes out without waiting for the sync interval.
    SyncSweepstakesWithServer(true);
}

// Raises only the local count. The ids in ticketIds come from the server, and the gap between the
// two is what the next sync sends.
void SweepstakesManager::EarnTickets(int amount) {
    const Ptr<UserSweepstakesMessage> record = Record();
    if (!record) {
        return;
    }
    record->pendingTicketCount += amount;
    DataUpdated.Invoke();
}

void SweepstakesManager::SyncSweepstakesWithServer(bool forced) {
    if (!IsActive() || !Tracker::LoggedIn()) {
        return;
    }
    const int64_t now = TimeUtils::Now();
    if (!forced && now - kSyncInterval < _lastSyncTime) {
        return;
    }
    // Set before the checks below, so a pass that finds nothing to send also uses up the interval.
    _lastSyncTime = now;
    const Ptr<UserSweepstakesMessage> record = Record();
    const int pending = record->pendingTicketCount;
    const int known = static_cast<int>(record->ticketIds.size());
    const int level = PlayerLevel();
    // Nothing is sent when the counts agree. When they differ, either the level or the rewarded
    // total must also have moved since the last sync, as those are the two sources of new tickets.
    if (pending == known ||
        (record->serverSyncLevel == level && record->totalRewardedTickets == record->syncTotalRewardedTickets)) {
        return;
    }
    const int id = record->id;
    const int total = record->totalRewardedTickets;
    // Sends both the difference and the expected total: with 12 pending and 10 known, that is 2
    // and 12. The callback captures the values as sent, because the record may change before the
    // reply comes.
    SweepstakesAPI::Instance().AddTickets(id, level, pending - known, pending, total,
                                          [id, level, pending, total](const SweepstakesAPI::Tickets* tickets) {
                                              const Ptr<UserSweepstakesMessage> current = Record();
                                              if (tickets && current && current->id == id) {
                                                  Instance().TicketsSynced(*tickets, level, pending, total);
                                              }
                                          });
}

void SweepstakesManager::TicketsSynced(const std::vector<int64_t>& tickets, int levelSent, int pendingSent,
                                       int totalSent) {
    const Ptr<UserSweepstakesMessage> record = Record();
    if (!record) {
        return;
    }
    const int count = static_cast<int>(tickets.size());
    // A mismatch is only reported; the server's list is still the one that is kept.
    if (count != pendingSent) {
        Locate<Tracker>().TrackClientError("sweepstakesTicketCount", count, pendingSent, levelSent,
                                           record->serverSyncLevel, totalSent);
    }
    // Tickets earned while the request was out are not in the reply; they go with the next sync.
    const int earnedSince = std::max(0, record->pendingTicketCount - pendingSent);
    record->ticketIds = tickets;
    std::ranges::sort(record->ticketIds);
    // Level and total are stored as they were sent, not as they are now. Progress made during the
    // request therefore still differs from them and gets through the check in the next sync.
    record->serverSyncLevel = levelSent;
    // Sent 12, now 15 pending, and 12 ids in the reply: 3 were earned since, so the count stays
    // 15. With 11 ids in the reply it would become 14.
    record->pendingTicketCount = count + earnedSince;
    record->syncTotalRewardedTickets = totalSent;
    DataUpdated.Invoke();
}

int SweepstakesManager::GetNumberOfUnclaimedRewards(bool excludeTicketRewards) const {
    const Ptr<UserSweepstakesMessage> record = Record();
    const int tickets = TicketCount();
    // A tier's level is the number of tickets that unlocks it. A tier counts as claimed when its
    // level is a key in claimedRewards, whatever value is stored there.
    return static_cast<int>(std::ranges::count_if(MeterRewards(), [&](const Ptr<SweepstakesMeterRewardMessage>& tier) {
        return HasItems(tier) && tier->level <= tickets && !(record && record->claimedRewards.contains(tier->level)) &&
               !(excludeTicketRewards && AllTickets(*tier));
    }));
}

// The index is a position in MeterRewards, whereas the claim is saved under the tier's level.
// Calls for a tier that is out of range, empty, not reached or already claimed do nothing, so
// callers can try freely.
void SweepstakesManager::ClaimReward(int index, bool excludeTicketRewards) {
    const Ptr<UserSweepstakesMessage> record = Record();
    const auto& tiers = MeterRewards();
    if (!record || index < 0 || index >= std::ssize(tiers) || !HasItems(tiers[index])) {
        return;
    }
    const SweepstakesMeterRewardMessage& tier = *tiers[index];
    if (tier.level > TicketCount() || record->claimedRewards.contains(tier.level)) {
        return;
    }
    // Marked before anything is awarded, so a second claim made by a listener during the award
    // returns above. The whole tier is marked even when its ticket items are left out below.
    record->claimedRewards[tier.level] = true;
    std::vector<Ptr<RewardItemMessage>> items;
    int ticketSum = 0;
    for (const Ptr<RewardItemMessage>& item : tier.items) {
        const bool ticket = item && item->id == RewardItemMessage::SweepstakesItemId;
        if (!item || (excludeTicketRewards && ticket)) {
            continue;
        }
        ticketSum += ticket ? item->quantity : 0;
        items.push_back(item);
    }
    if (ticketSum > 0) {
        const int level = PlayerLevel();
        // The slots follow the order in which LevelWon passes its values. Slots 5 and 7, the
        // attempts and the hard flag, stay unset because no level was won here, and 9 carries the
        // tier's index.
        ClientEventData data;
        data.Set(1, record->id).Set(2, ticketSum).Set(3, level - record->initialLevel).Set(4, TicketCount());
        data.Set(6, level).Set(8, MultiplierValue(*this)).Set(9, index);
        Locate<Tracker>().AddClientEvent(kEarnedEvent, data.SetNotes(AppConfig::VERSION()));
    }
    AwardUser(items, Concat("SweepstakesMeter_", tier.level));
    Raise(SweepstakesMeterRewardCollected{});
    DataUpdated.Invoke();
}

void SweepstakesManager::GrantUnclaimedRewards() {
    for (int index = 0; index < std::ssize(MeterRewards()); ++index) {
        // Ticket items are left out, so granting one tier cannot raise the count and unlock
        // further tiers while the loop runs.
        ClaimReward(index, true);
    }
}

// Claims nothing: it lists what the reached, unclaimed tiers hold, with items of the same id
// merged. Two tiers with 5 and 10 of one item give a single entry of 15.
std::vector<Ptr<RewardItemMessage>> SweepstakesManager::GetGroupedUnclaimedRewards(bool excludeTicketRewards) const {
    const Ptr<UserSweepstakesMessage> record = Record();
    std::vector<Ptr<RewardItemMessage>> grouped;
    for (const Ptr<SweepstakesMeterRewardMessage>& tier : MeterRewards()) {
        if (!HasItems(tier) || tier->level > TicketCount() ||
            (record && record->claimedRewards.contains(tier->level))) {
            continue;
        }
        for (const Ptr<RewardItemMessage>& item : tier->items) {
            if (!item || (excludeTicketRewards && item->id == RewardItemMessage::SweepstakesItemId)) {
                continue;
            }
            const auto same = std::ranges::find_if(grouped, [&](const auto& held) { return held->id == item->id; });
            if (same == grouped.end()) {
                // A clone, because the quantity may be added to afterwards and the original
                // belongs to the shared tier message.
                grouped.push_back(item->DeepClone<RewardItemMessage>());
            } else {
                (*same)->quantity += item->quantity;
            }
        }
    }
    return grouped;
}

// With 8 tickets and a distance of 3, a tier at 10 qualifies and one at 12 does not. Tiers already
// reached are left out, since they are unlocked and no longer near.
bool SweepstakesManager::UserWithinXOfNextReward(int distance) const {
    const Ptr<UserSweepstakesMessage> record = Record();
    const int tickets = TicketCount();
    return std::ranges::any_of(MeterRewards(), [&](const Ptr<SweepstakesMeterRewardMessage>& tier) {
        return HasItems(tier) && tier->level > tickets && tickets + distance >= tier->level &&
               !(record && record->claimedRewards.contains(tier->level));
    });
}

void SweepstakesManager::RefreshLeaderboard(bool force, Action<bool> completeCallback) {
    const auto complete = [](const Action<bool>& callback, bool done) { callback.InvokeIfSet(done); };
    // One request at a time. A second caller is told false at once instead of being queued, so its
    // callback must not take false to mean that the backend failed.
    if (_refreshingLeaderboard) {
        complete(completeCallback, false);
        return;
    }
    if (!Record()) {
        complete(completeCallback, false);
        return;
    }
    _refreshingLeaderboard = true;
    SweepstakesAPI::Instance().GetLeaderboard(
        force, [complete, completeCallback](Ptr<SweepstakesLeaderboardResponseJson> reply) {
            SweepstakesManager& self = Instance();
            // Cleared before the callback runs and on failure too; otherwise a single failed reply
            // would block later refreshes.
            self._refreshingLeaderboard = false;
            if (!Success(reply)) {
                complete(completeCallback, false);
                return;
            }
            // Ranking comes before the callback because ShowEventOver reads the player's row and
            // displayRank straight away.
            self.RankLeaderboard(reply->entries);
            complete(completeCallback, true);
        });
}

void SweepstakesManager::RankLeaderboard(std::vector<Ptr<SweepstakesLeaderboardEntryJson>> entries) {
    // Has to come first: the sort, the ranking and later MyLeaderboardEntry dereference the rows
    // without a check.
    std::erase(entries, nullptr);
    // Nobody holds fewer than no tickets, whatever the row says.
    for (const Ptr<SweepstakesLeaderboardEntryJson>& entry : entries) {
        entry->points = std::max(entry->points, 0);
    }
    const int me = App::User().State()->NumericUserID();
    // On equal points the player's own row moves to the front of its group, and the stable sort
    // leaves the others in the backend's order.
    std::ranges::stable_sort(entries, [me](const auto& a, const auto& b) {
        if (a->points != b->points) {
            return a->points > b->points;
        }
        return a->userID == me && b->userID != me;
    });
    int rank = 0;
    for (int position = 0; position < std::ssize(entries); ++position) {
        SweepstakesLeaderboardEntryJson& entry = *entries[position];
        // Equal points share a rank and the next lower score skips ahead: 50, 40, 40, 10 rank 1,
        // 2, 2, 4. A rank of 1 or more from the backend takes precedence over this one.
        rank = position > 0 && entry.points == entries[position - 1]->points ? rank : position + 1;
        entry.displayRank = entry.rank >= 1 ? entry.rank : rank;
    }
    _leaderboardEntries = std::move(entries);
}

// Searches the board of the last successful refresh, so it is null before the first one and when
// the player has no row in it.
Ptr<SweepstakesLeaderboardEntryJson> SweepstakesManager::MyLeaderboardEntry() const {
    const int me = App::User().State()->NumericUserID();
    const auto mine =
        std::ranges::find_if(_leaderboardEntries, [me](const auto& entry) { return entry->userID == me; });
    return mine == _leaderboardEntries.end() ? nullptr : *mine;
}

Ptr<SweepstakesLeaderboardRewardMessage> SweepstakesManager::GetMyLeaderboardReward() const {
    const Ptr<SweepstakesLeaderboardEntryJson> mine = MyLeaderboardEntry();
    if (!mine) {
        return nullptr;
    }
    const auto& tiers = LeaderboardRewards();
    for (int index = 0; index < std::ssize(tiers); ++index) {
        // A tier's level is the last rank it covers, and the first match wins, so the tiers need
        // to run from the smallest level up. With levels 1, 10 and 100, rank 7 gets the second
        // tier.
        if (tiers[index] && tiers[index]->level >= mine->displayRank) {
            Ptr<SweepstakesLeaderboardRewardMessage> tier =
                tiers[index]->DeepClone<SweepstakesLeaderboardRewardMessage>();
            // In the returned copy, level holds the tier's position in the list and no longer a
            // rank. Writing it to the original would change the shared reward table.
            tier->level = index;
            return tier;
        }
    }
    return nullptr;
}

void SweepstakesManager::FetchClaimInstructions() {
    const Ptr<UserSweepstakesMessage> record = Record();
    const Ptr<SweepstakesMessage> message = Message();
    if (!record || !message || record->rewardClaimed || record->rewardExpiredShown) {
        return;
    }
    // Instructions already held are fetched again after more than an hour, to pick up changes such
    // as a confirmation or expiry. While there are none, the interval does not apply and each call
    // asks.
    if (record->claimInstructions && TimeUtils::Now() - _lastGetClaimTime <= 3600) {
        return;
    }
    const int id = record->id;
    SweepstakesAPI::Instance().GetClaimInstructions(message->id, [id](Ptr<ClaimInstructionsMessage> instructions) {
        // The time is noted whatever the reply was, so a failed update also waits out the hour and
        // the old instructions stay in use.
        Instance()._lastGetClaimTime = TimeUtils::Now();
        const Ptr<UserSweepstakesMessage> current = Record();
        if (instructions && current && current->id == id) {
            current->claimInstructions = instructions;
        }
    });
}

void SweepstakesManager::GrantReward() {
    const Ptr<UserSweepstakesMessage> record = Record();
    if (!record || record->rewardClaimed) {
        return;
    }
    // Set before the award so that a repeated call grants nothing. Missing instructions and a
    // prize index of 0 also end up marked as claimed, though no gems are given.
    record->rewardClaimed = true;
    const int prize = record->claimInstructions ? record->claimInstructions->prizeIndex : 0;
    if (prize == 0) {
        return;
    }
    // Index 1 pays the second prize's gems and any other index that is not 0 pays the third's.
    auto gems =
        New<RewardItemMessage>(RewardItemMessage::GemItemId, prize == 1 ? SecondPrizeGemCount() : ThirdPrizeGemCount());
    // The gem counts have already been through GetModifiedGems, so the item is marked as adjusted
    // when the experiment is on.
    gems->IsNGEAdjusted = Experiment809_NewGemEconomy::Enabled();
    AwardUser(gems, "sweepstakes");
}

CONTRIBUTE(LevelHooks, 400, "sweepstakes", {.won = &LevelWon});

// Refreshing begins with login, not at launch, since the record belongs to the logged-in user's
// state.
CONTRIBUTE(AppSteps, 1920, "sweepstakes", {.loggedIn = &SweepstakesManager::Initialize});

CONTRIBUTE(HomePopups, 2000, "sweepstakes",
           {.show = [] { return SweepstakesManager::Instance().ShowPopupIfNeeded(); }});

CONTRIBUTE(CurrencyLoseWarnings, 500, "sweepstakes", {.forfeited = &ForfeitedTickets});

CONTRIBUTE(CurrencyPictures, 500, "sweepstakes", {.picture = &TicketPicture});

CONTRIBUTE(RewardGrants, 400, "sweepstakes",
           {.itemId = AppConfig::SweepstakesItemId, .credit = &CreditSweepstakesTickets});

// This row reports a finished win, so it uses WonTickets with the attempt already counted, whereas
// the board item below and the lose warning above show what a win would bring.
CONTRIBUTE(LevelWinRows, 900, "sweepstakes", {.row = "Sweepstakes", .amount = &WonTickets, .digits = true});

CONTRIBUTE(BoardWinItems, 200, "sweepstakes", {.place = "sweepstakes", .forLevel = &TicketsForLevel});

bool SweepstakesManager::IsWinnerLTE(const Ptr<ExpansionMessage>& expansion) {
    return SweepstakesGates::IsWinnerRoom(expansion);
}

// Skipped levels come through their own hook, not LevelHooks, but reach the same LevelWon method,
// so they are logged and synced like played ones.
CONTRIBUTE(SkippedLevels, 500, "sweepstakes", {.won = &SkippedLevelWon});

} // namespace velmora
