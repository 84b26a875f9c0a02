/*
 * Runs a player's leaderboards and races from schedule to result. Schedule entries fill one shared
 * list of events, and a saved record for each event id holds the player's dates, score, bucket and
 * progress through the result. A record is created first, joining then fills in its bucket and
 * league, level wins raise its score, and showing the result ends with the record marked, erased
 * or replaced by a new round. Level hooks, popups, start-up steps and dialog rows enter through
 * the contributions at the end. LeaderboardEvent answers the questions about a single event, and
 * LeaderboardAPI loads the boards.
 */
#include "leaderboards/LeaderboardManager.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/control/AppSteps.h"
#include "app/dialogs/ToastManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Log.h"
#include "events/EventsService.h"
#include "game/dialogs/LevelStartPanels.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/levels/PuzzleManager.h"
#include "hud/HUDView.h"
#include "hud/RewardsQueue.h"
#include "hud/menu/BottomMenuHudView.h"
#include "leaderboards/BoardRooms.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardGates.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/LeaderboardSchedule.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/InfiniteEnergyBoostStartView.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "leaderboards/views/LeaderboardJoinOrClaimLevelStartPanel.h"
#include "leaderboards/views/LeaguePromoDemoView.h"
#include "leaderboards/views/ScoreLeaderboardIntroView.h"
#include "leaderboards/views/ScoreLeaderboardView.h"
#include "lte/LTERoomsAtHome.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/lte/LTEMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/RewardedVideoTrackingMessage.h"
#include "messages/user/SavedFields.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelPickups.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/RunningLevel.h"
#include "rewards/EventRewardBoxType.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

Global<LeaderboardManager> instance;
// The current schedule, shared by everything here. It is filled entry by entry as the schedule is
// read and emptied on a schedule reset, so an event can vanish while its saved record remains;
// code that starts from a record must expect GetEvent to return none.
Global<std::vector<Ptr<LeaderboardEventMessage>>> scheduled;

using Events = std::vector<Ptr<LeaderboardEventMessage>>;
using Records = OrderedMap<int, Ptr<UserLeaderboardEventMessage>>;

constexpr char kTotalWins[] = "leaderboard_total_wins";
constexpr char kRoundStreak[] = "leaderboard_round_streak";
constexpr char kInfiniteEnergyBoost[] = "leaderboard_infinite_energy_boost";
/// A record of the infinite-energy race lasts this long from its start, whatever the event's end.
constexpr int kInfiniteEnergyBoostSeconds = 3600;
/// Results are fetched again by themselves at most this often.
constexpr int kResultFetchThrottleSeconds = 10;
constexpr int kTrackedScores = 10;
constexpr int kLastPrizedPlace = 10;

/// An event whose type names no version cannot be joined, and is left out of every list.
bool IsKnown(const Ptr<LeaderboardEventMessage>& event) {
    return event && LeaderboardEvent::Version(*event).has_value();
}

// Only the three races have experiments to track; other kinds are passed over.
void StartTrackingExperiments(const LeaderboardEventMessage& event) {
    const std::string group = LeaderboardEvent::GroupKey(event);
    if (group == kTotalWins) {
        TotalWinsManager::Instance().StartTrackingExperiments();
    } else if (group == kRoundStreak) {
        ThreeRoundStreakManager::Instance().StartTrackingExperiments();
    } else if (group == kInfiniteEnergyBoost) {
        InfiniteEnergyBoostManager::Instance().StartTrackingExperiments();
    }
}

bool IsProfileNameSet() {
    return Locate<ProfileManager>().IsNameReady();
}

/// The ended legacy boards whose prize the level-start dialog offers to claim.
bool IsLegacyClaimKind(const LeaderboardEventMessage& event) {
    const std::string group = LeaderboardEvent::GroupKey(event);
    return group == "leaderboard_drop" || group == "leaderboard_tickets" || group == "leaderboard_color" ||
           group == "leaderboard_tiles";
}

/// A level's collected items are the tickets of its limited-time event, or else count for the colour leaderboards.
void LevelWon(const LevelResult& result) {
    const int items = result.board.collectionItems;
    const int secondaryItems = result.board.secondaryCollectionItems;
    if (items <= 0 && secondaryItems <= 0) {
        return;
    }
    // Fetched once, so that the boards scored in the first loop are the same ones queued in the
    // last.
    const std::vector<Ptr<LeaderboardEventMessage>> leaderboards = LeaderboardManager::Instance().ActiveEvents();
    // The room is 0 for an ordinary level and also for a room that the player does not hold; its
    // items are then treated as those of an ordinary level.
    const int64_t room = result.puzzle->lteID >= 1 ? BoardRooms::Held(result.puzzle->lteID) : 0;
    for (const Ptr<LeaderboardEventMessage>& leaderboard : leaderboards) {
        // A colour board counts the secondary items, even in a room's level. With 4 tickets and 6
        // coloured pieces, a colour board gains 6 and a board of that room gains 4.
        if (leaderboard->collectColor >= 1) {
            LeaderboardEvent::SetScore(*leaderboard, LeaderboardEvent::Score(*leaderboard) + secondaryItems);
        } else if (room != 0 && LeaderboardEvent::IsActiveLTE(*leaderboard, room)) {
            LeaderboardEvent::SetScore(*leaderboard, LeaderboardEvent::Score(*leaderboard) + items);
        }
    }
    // Tickets are earned and queued once, however many boards they scored. The return keeps them
    // from being queued a second time as a colour board's items.
    if (room != 0) {
        BoardRooms::Earn(room, items);
        Locate<RewardsQueue>().QueueTickets(items);
        return;
    }
    for (const Ptr<LeaderboardEventMessage>& leaderboard : leaderboards) {
        Locate<RewardsQueue>().QueueColorLeaderboard(leaderboard->collectColor >= 1 ? secondaryItems : items);
    }
}

/// Each leaderboard's score as the level ended, before the events counted it.
struct ScoresBefore {
    std::map<int, int> byId;
};

Global<ScoresBefore> scoresBefore;

void NoteScores(const LevelResult&) {
    // Cleared first, so that scores of records erased since the last level do not linger.
    scoresBefore->byId.clear();
    for (const auto& [id, entry] : App::User().Saved(kSavedLeaderboards)) {
        scoresBefore->byId[id] = entry ? entry->score : 0;
    }
}

/// 1 when a video was on offer, plus 2 when one was watched.
int VideoState(const RewardedVideoTrackingMessage& video) {
    return (video.Available ? 1 : 0) + (video.WatchCount > 0 ? 2 : 0);
}

// Reports each unfinished board's score after the level, together with the gain since NoteScores
// took its snapshot. A snapshot of 10 and a score of 14 report 14, 10 and 4.
void TrackProgress(const LevelResult& result, LevelOutcome outcome) {
    const Ptr<PuzzleMessage>& puzzle = result.puzzle;
    const Ptr<UserStateMessage> user = App::User().User();
    for (const auto& [id, stored] : kSavedLeaderboards.Of(user)) {
        const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(id);
        if (!event || LeaderboardEvent::IsCompleted(*event)) {
            continue;
        }
        // A null record is replaced by a fresh one, so that the fields below can be read; the
        // replacement is not stored.
        const Ptr<UserLeaderboardEventMessage> entry = stored ? stored : New<UserLeaderboardEventMessage>();
        // A record made since the snapshot has no earlier score and counts from 0.
        const int before = GetValueOrDefault(scoresBefore->byId, id);
        Locate<Tracker>().AddClientEvent(
            "leaderboardProgress", LeaderboardManager::DetermineLeaderboardTypeForTracking(*event), id, entry->bucketID,
            entry->league, puzzle->PuzzleScheduleId(), puzzle->level, static_cast<int>(outcome), entry->score, before,
            entry->score - before, PuzzleManager::Instance().GetAttempts(puzzle), AppConfig::VERSION(), puzzle->id,
            UserPurchases().IsPayer() ? 1 : 0, VideoState(puzzle->PreGameVideoTracking()), puzzle->revision,
            VideoState(puzzle->UpsellVideoTracking()), IsHardLevel(*puzzle) ? 1 : 0, puzzle->PuzzleSetId(),
            puzzle->lteID, puzzle->crashCount,
            GetValueOrDefault(kSavedLeaderboardHistory.Of(user), LeaderboardEvent::GroupKey(*event)));
    }
}

std::string ColoredTileImage() {
    // The pickups exist only with a level scene, so outside one there is no image. The callers
    // take an empty path to mean that there are no coloured pieces to show.
    return LevelSceneExists() ? LevelPickups::OfLevel().ColoredTileImagePath() : "";
}

/// The pieces of the leaderboard's colour; they take a slot of their own only when the level's tickets do not.
ForfeitedCurrency ForfeitedPieces(const LevelResult& level) {
    const int64_t room = level.puzzle->lteID >= 1 ? BoardRooms::Held(level.puzzle->lteID) : 0;
    // With 3 tickets whose room has a picture, the pieces give up their slot; with 0 tickets, or a
    // room without a picture, they keep it. Room 0 has no picture, so an ordinary level never
    // hides them.
    const bool ticketsShown = !BoardRooms::CurrencyImage(room).empty() && level.board.collectionItems > 0;
    const std::string image = ColoredTileImage();
    return {level.board.secondaryCollectionItems, image, "MULTI_WARNING_UPSELL:CURRENCY_PIECES",
            "MULTI_WARNING_UPSELL:CURRENCY_PIECES", !image.empty() && !ticketsShown};
}

std::optional<std::vector<std::string>> TrackedPieces(const LevelResult& level) {
    if (level.board.collectionItems <= 0 && level.board.secondaryCollectionItems <= 0) {
        return std::nullopt;
    }
    const std::vector<Ptr<LeaderboardEventMessage>> boards = LeaderboardManager::Instance().ActiveEvents();
    // Without a coloured tile or a running board nothing is tracked. This test must also come
    // before the use of the first board below.
    if (ColoredTileImage().empty() || boards.empty()) {
        return std::nullopt;
    }
    return std::vector<std::string>{"ColorLeaderboard", Concat(boards.front()->id),
                                    Concat(level.board.secondaryCollectionItems)};
}

/// A colour board runs only past the level that opens the events' rows of the win dialog.
int WonPieces(const LevelResult& level) {
    return !ColoredTileImage().empty() ? level.board.secondaryCollectionItems : 0;
}

std::string PiecesImage(const LevelResult&) {
    return ColoredTileImage();
}

/// In portrait with the first portrait layout, a player without a name is shown no leaderboard until choosing one.
bool WaitsForName() {
    return DeviceUtils::IsGamePortraitOrientation() && App::Config().GetPortraitMode() == PortraitMode::V1 &&
           !IsProfileNameSet();
}

/// A player's first tickets board is shown in the events tab: the bottom menu points at the tab, which opens on it.
bool PointAtFirstTicketsBoard(const Ptr<LeaderboardEventMessage>& event) {
    // The tutorial, once completed, keeps the pointer from appearing again, and boards of other
    // kinds fall through to the usual introduction.
    if (!EventsService::TabShows() || HasCompletedTutorial(Tutorials::Leaderboards) ||
        LeaderboardEvent::GroupKey(*event) != "leaderboard_tickets") {
        return false;
    }
    const Ref<HUDView> hud = EventsService::HomeHUD();
    const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr;
    // Returning false without a menu lets the caller show the introduction instead.
    if (!menu) {
        return false;
    }
    menu->ShowLeaderboardFTUE(LeaderboardEvent::AsTabEvent(event));
    return true;
}

/// Results of ended boards first, then a newly started board's introduction, then a qualified board's.
bool ShowHighPriorityPopup(const Action<>& closed, bool portrait) {
    LeaderboardManager& manager = LeaderboardManager::Instance();
    if (!LeaderboardGates::IsLeaderboard()) {
        return false;
    }
    // The list is a copy, so marking an event as seen, which can erase its record, does not
    // disturb the loop.
    for (const Ptr<LeaderboardEventMessage>& event : manager.RecentlyCompletedEvents()) {
        const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
        // A player who never got a bucket has no result to look at, so the event is closed quietly
        // and the search goes on.
        if (!record || record->bucketID == 0) {
            manager.MarkSeenCompleteFlow(event);
        } else if (EventsService::IsCompleted(LeaderboardEvent::EndTime(*event)) &&
                   LeaderboardEvent::MetaData(*event).AutoShowCompletedLeaderboardView && manager.MayFetchResult()) {
            // A result fetched a moment ago waits: shown at once as closed, it would be asked for again and again
            // within the same frame, and the game would hang after the level.
            manager.ShowResult(event->id, false, closed);
            return true;
        }
    }
    // This already creates the player's record, so the same event does not come up as new again,
    // even when the name check below holds its introduction back.
    if (const Ptr<LeaderboardEventMessage> event = manager.StartNextEvent()) {
        if (PointAtFirstTicketsBoard(event)) {
            closed.InvokeIfSet();
            return true;
        }
        if (WaitsForName()) {
            return false;
        }
        ScoreLeaderboardIntroView::Present(event, closed);
        return true;
    }
    for (const Ptr<LeaderboardEventMessage>& event : manager.ActiveEvents()) {
        const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
        if (!record || !LeaderboardEvent::IsUserQualified(*event)) {
            continue;
        }
        // A legacy board keeps offering its introduction until the qualification gift has been
        // received.
        if (LeaderboardEvent::MetaData(*event).UsesLegacyAutoJoin && !record->receivedQualifyGift) {
            if (WaitsForName()) {
                return false;
            }
            ScoreLeaderboardIntroView::Present(event, closed);
            return true;
        }
        // A joined board without a rank yet is opened directly, but not in portrait.
        if (!portrait && record->bucketID > 0 && record->rank == 0) {
            ScoreLeaderboardView::PresentActiveEvent(event, nullptr, false, false, closed);
            return true;
        }
    }
    return false;
}

void PruneAfterLogin() {
    LeaderboardManager::Instance().PruneOldLeaderboards();
}

/// Loads the board of every running event that the player has joined, so that its listener follows the socket.
void LoadJoinedBoards() {
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
        const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
        if (!record) {
            continue;
        }
        // Records below version 2 are loaded by event id alone; later ones also need the league,
        // bucket and score to find the board.
        if (record->version < 2) {
            LeaderboardAPI::Instance().LoadV1(event->id, nullptr);
        } else {
            LeaderboardAPI::Instance().LoadV2(event->id, record->league, record->bucketID, record->score,
                                              LeaderboardEvent::EndTime(*event), event->scheduledEventType, nullptr);
        }
    }
}

/// A socket that drops misses updates: each joined board is loaded afresh when it connects again.
void ReloadJoinedBoards() {
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
        // Without a bucket there is no board to reload.
        if (const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
            record && record->bucketID > 0) {
            LeaderboardAPI::Instance().Reload(*event, nullptr);
        }
    }
}

void ReloadOnConnect() {
    // The handler is added each time this runs, and this step is registered for the start of the
    // realtime connection.
    Locate<WebSocketManager>().Connected += [] { ReloadJoinedBoards(); };
}

} // namespace

LeaderboardManager& LeaderboardManager::Instance() {
    return *instance;
}

// The account's puzzle engine decides which of the two starting levels applies.
int LeaderboardManager::MinLevel() {
    return UserAccount().IsNewPuzzleEngineAndEconomy() ? kNewMinLevel : kLegacyMinLevel;
}

Ptr<UserStateMessage> LeaderboardManager::User() {
    return App::User().User();
}

// Returns the live list and not a copy: schedule handling adds to it and clears it through this
// reference.
std::vector<Ptr<LeaderboardEventMessage>>& LeaderboardManager::LeaderboardEvents() {
    return *scheduled;
}

// Gives none for an id that is no longer scheduled, and skips null entries.
Ptr<LeaderboardEventMessage> LeaderboardManager::GetEvent(int id) const {
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardEvents()) {
        if (event && event->id == id) {
            return event;
        }
    }
    return nullptr;
}

// Collects the boards for this player in two passes: first recorded events within the player's own
// window, then scheduled ones that need no record. Recorded events therefore come first, which
// matters to callers that take the first match.
std::vector<Ptr<LeaderboardEventMessage>> LeaderboardManager::ActiveEvents() const {
    std::vector<Ptr<LeaderboardEventMessage>> events;
    const Ptr<UserStateMessage> user = User();
    if (!LeaderboardGates::IsLeaderboard() || !user) {
        return events;
    }
    // Walks a copy of the records, so that changes to the saved map during the loop cannot break
    // the iteration.
    for (const auto& [id, record] : Records(kSavedLeaderboards.Of(user))) {
        if (!record || record->seenCompleteFlow) {
            continue;
        }
        if (const Ptr<LeaderboardEventMessage> event = GetEvent(id);
            IsKnown(event) && LeaderboardEvent::IsActive(*event)) {
            events.push_back(event);
        }
    }
    for (const Ptr<LeaderboardEventMessage>& event : Events(LeaderboardEvents())) {
        // Skips events that the first pass added. Legacy boards are left out too, since they count
        // as active only through a record, which StartNextEvent makes.
        if (!IsKnown(event) || std::ranges::count(events, event) > 0 ||
            LeaderboardEvent::MetaData(*event).UsesLegacyAutoJoin ||
            !EventsService::IsActive(event->globalStartTime, event->globalEndTime)) {
            continue;
        }
        // An event closed by its experiment is not listed, but its race still starts tracking its
        // experiments.
        if (!LeaderboardEvent::IsExperimentEnabled(*event)) {
            StartTrackingExperiments(*event);
            continue;
        }
        const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
        // A race whose own window has ended is still listed here while its schedule runs, until
        // its result is seen. An energy race joined an hour ago is an example.
        if (!record || !record->seenCompleteFlow) {
            events.push_back(event);
        }
    }
    return events;
}

// Finds the first event that the player could start now: running, not yet recorded, open by
// experiment and level, and with enough time left. The order of the schedule decides between
// several.
Ptr<LeaderboardEventMessage> LeaderboardManager::ScheduledEvent() const {
    const Ptr<UserStateMessage> user = User();
    if (!user || PlayerLevel() < MinLevel()) {
        return nullptr;
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardEvents()) {
        // With no record yet, IsActive here goes by the debug or scheduled dates.
        if (!IsKnown(event) || !LeaderboardEvent::IsActive(*event) || kSavedLeaderboards.Of(user).contains(event->id) ||
            !LeaderboardEvent::IsExperimentEnabled(*event)) {
            continue;
        }
        const LeaderboardMetaData& kind = LeaderboardEvent::MetaData(*event);
        if (PlayerLevel() < kind.GetMinLevel() ||
            LeaderboardEvent::EndTime(*event) < now + kind.MinimumTimeRemainingToStart) {
            continue;
        }
        // A board without a room is always eligible here. A board with one needs either a running
        // weekend or a held room that has saved progress, from which StartNextEvent takes the
        // opening score.
        if (event->lteID == 0 || BoardRooms::WeekendRuns() ||
            (BoardRooms::Held(event->lteID) != 0 && kSavedLTEs.Of(user).contains(event->lteID))) {
            return event;
        }
    }
    return nullptr;
}

// Creates the record for the next legacy board and returns its event, or none if nothing was
// started. Races are not started here, because the player joins them by choice.
Ptr<LeaderboardEventMessage> LeaderboardManager::StartNextEvent() {
    const Ptr<LeaderboardEventMessage> event = ScheduledEvent();
    if (!event) {
        return nullptr;
    }
    const LeaderboardMetaData& kind = LeaderboardEvent::MetaData(*event);
    if (PlayerLevel() < MinLevel() || PlayerLevel() < kind.GetMinLevel()) {
        return nullptr;
    }
    // Tickets earned before the board started count towards it. A room with 12 tickets earned
    // opens its board at 12, while during a weekend the shared pool is used; a board without a
    // room starts at 0.
    int score = 0;
    if (event->lteID != 0 && BoardRooms::WeekendRuns()) {
        score = BoardRooms::WeekendTicketsEarned();
    } else if (event->lteID != 0) {
        const auto lte = kSavedLTEs.Of(User()).find(event->lteID);
        score = lte != kSavedLTEs.Of(User()).end() && lte->second ? lte->second->ticketsEarned : 0;
    }
    if (kSavedLeaderboards.Of(User()).contains(event->id) || !kind.UsesLegacyAutoJoin) {
        return nullptr;
    }
    // Creation fails for a type without a version, and the event is then not reported as started.
    return CreateUserLeaderboardEventMessage(*event, score) ? event : nullptr;
}

// Makes and stores the player's record without joining a bucket; JoinLeaderboard does that later.
// An existing record of the same event is replaced.
Ptr<UserLeaderboardEventMessage>
LeaderboardManager::CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& event, int score) {
    const std::optional<int> version = LeaderboardEvent::Version(event);
    if (!version) {
        Log::Error("Leaderboard event {0} has no version in its type {1}", event.id, event.scheduledEventType);
        return nullptr;
    }
    auto record = New<UserLeaderboardEventMessage>();
    record->id = event.id;
    // The dates must be read before the record is stored. StartTime and EndTime prefer a stored
    // record, so storing it first would make it copy its own unset dates.
    record->startTime = static_cast<int>(LeaderboardEvent::StartTime(event));
    record->endTime = DetermineUserEventEndTime(event);
    record->score = score;
    record->version = *version;
    kSavedLeaderboards.Of(User())[event.id] = record;
    // First-version boards leave the league unset here and receive it on joining.
    if (*version > 1) {
        record->league = GetLeagueTier(GetEvent(event.id));
    }
    return record;
}

// An energy race started at 1000 ends at 4600. For other kinds this is the event's end, or the
// record's own end once a record is stored.
int LeaderboardManager::DetermineUserEventEndTime(const LeaderboardEventMessage& event) const {
    if (LeaderboardEvent::GroupKey(event) == kInfiniteEnergyBoost) {
        return static_cast<int>(TimeUtils::ServerTimeNow() + kInfiniteEnergyBoostSeconds);
    }
    return static_cast<int>(LeaderboardEvent::EndTime(event));
}

// Tier 0 covers a missing event or player, a kind without tiers, and a group with no saved tier.
int LeaderboardManager::GetLeagueTier(const Ptr<LeaderboardEventMessage>& event) const {
    if (!event || !LeaderboardEvent::MetaData(*event).UseLeagueTier || !User()) {
        return 0;
    }
    return GetValueOrDefault(kSavedLeagueLookup.Of(User()), LeaderboardEvent::GroupKey(*event));
}

// Asks the backend for a bucket and completes the record from its answer. The event must already
// have a record, otherwise the handler is told of failure at once.
void LeaderboardManager::JoinLeaderboard(const Ptr<LeaderboardEventMessage>& event, JoinHandler handler) {
    const Ptr<UserLeaderboardEventMessage> record = event ? LeaderboardEvent::UserEvent(*event) : nullptr;
    if (!record) {
        return handler.InvokeIfSet(false, nullptr);
    }
    // A record may be made long before the join; a race of the player's own hour starts when they join it.
    if (record->bucketID < 1) {
        // For the other kinds this writes back the end already in the record, so only the energy
        // race moves. Its hour is counted again from now, and a record that has already joined
        // keeps its end.
        record->endTime = DetermineUserEventEndTime(*event);
    }
    auto joined = [event, record, handler](bool success, Ptr<ScoreLeaderboard> board) {
        // Success without a board counts as a failure, and the record is then left as it was.
        if (success && board) {
            // Tracked before the bucket and league are copied, with the record still as it was
            // before the join.
            Instance().AddClientEvent("join", *event, *record, board);
            record->bucketID = board->bucketID;
            record->league = board->league;
            // A board that tells no end leaves the event's own.
            if (record->version <= 1 && board->endTime > 0) {
                record->endTime = board->endTime;
            }
            LeaderboardAPI::Instance().OnLeaderboardReceivedFromAPI(board);
            App::User().SaveSoon();
        }
        handler.InvokeIfSet(success && board, board);
    };
    const int revenue = UserPurchases().TotalRevenue();
    const int level = PlayerLevel();
    // The record's version picks the interface. The first version is told the record's end time;
    // the later one receives the whole event.
    if (record->version > 1) {
        LeaderboardAPI::Instance().JoinLeaderboardV2(*event, revenue, level, record->score, joined);
    } else {
        LeaderboardAPI::Instance().JoinLeaderboardV1(event->id, record->endTime, revenue, level, record->score, joined);
    }
}

// Lists events that have ended, by time or by an early race decision, and whose result the player
// has not seen. Events that have left the schedule are not included, although their records may
// remain.
std::vector<Ptr<LeaderboardEventMessage>> LeaderboardManager::RecentlyCompletedEvents() const {
    std::vector<Ptr<LeaderboardEventMessage>> events;
    if (!LeaderboardGates::IsLeaderboard() || !User()) {
        return events;
    }
    for (const auto& [id, record] : Records(kSavedLeaderboards.Of(User()))) {
        if (!record || record->seenCompleteFlow) {
            continue;
        }
        if (const Ptr<LeaderboardEventMessage> event = GetEvent(id);
            IsKnown(event) && LeaderboardEvent::IsCompleted(*event)) {
            events.push_back(event);
        }
    }
    return events;
}

// Fetches the final board of an ended event and shows it. Completion runs at once when there is
// nothing to show or the fetch is throttled; otherwise it is run or handed on after the answer.
void LeaderboardManager::ShowResult(int id, bool userAction, Action<> completion) {
    const std::vector<Ptr<LeaderboardEventMessage>> completed = RecentlyCompletedEvents();
    const auto found = std::ranges::find_if(completed, [id](const auto& event) { return event->id == id; });
    if (found == completed.end()) {
        return completion.InvokeIfSet();
    }
    const Ptr<LeaderboardEventMessage> event = *found;
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
    // The player never joined, so there is no board to fetch and the event is closed quietly.
    if (!record || record->bucketID == 0) {
        MarkSeenCompleteFlow(event);
        return completion.InvokeIfSet();
    }
    // A player's own tap is not throttled; only automatic showing has to wait.
    if (!userAction && !MayFetchResult()) {
        return completion.InvokeIfSet();
    }
    // Set before the request and not on its answer, so that a slow or failed fetch also holds back
    // the next automatic one.
    _lastGetLeaderboardCall = TimeUtils::ServerTimeNow();
    LeaderboardAPI::Instance().Reload(
        *event, [event, userAction, completion](bool success, Ptr<ScoreLeaderboard> board) {
            LeaderboardManager& manager = Instance();
            // Looked up again because the record may have been erased while the request was under
            // way.
            const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
            if (!record) {
                return completion.InvokeIfSet();
            }
            // A negative new league means that the result is not settled yet, and is treated like
            // a failed load. The warning appears only when the player asked.
            if (!success || !board || board->newLeague < 0) {
                if (userAction) {
                    ToastManager::PresentLocalizedWarning("LEADERBOARD:LOAD_ERROR:RESULT_NOT_READY_YET");
                }
                // A legacy board stops here, still unseen, and is offered again later. A race with
                // a cached board goes on, and the board passed along may then be null.
                if (LeaderboardEvent::MetaData(*event).UsesLegacyAutoJoin || !record->cachedLeaderboard) {
                    return completion.InvokeIfSet();
                }
            }
            // The flag keeps the completion from being tracked, and the history from being
            // changed, twice when the same result is opened again.
            if (!record->completionStatsSent) {
                manager.SendCompletionStats(*event, *record, board);
            }
            manager.PresentResult(event, board, completion);
        });
}

// The difference must exceed 10 seconds: exactly 10 is still too soon, 11 is enough.
bool LeaderboardManager::MayFetchResult() const {
    return TimeUtils::ServerTimeNow() - _lastGetLeaderboardCall > kResultFetchThrottleSeconds;
}

// Tracks the completion and updates the group's history, which rises by one for a first place and
// falls by one for any other place. The event is sent first, so it carries the history from before
// this result.
void LeaderboardManager::SendCompletionStats(const LeaderboardEventMessage& event, UserLeaderboardEventMessage& record,
                                             const Ptr<ScoreLeaderboard>& board) {
    AddClientEvent("complete", event, record, board);
    const std::string group = LeaderboardEvent::GroupKey(event);
    int history = GetValueOrDefault(kSavedLeaderboardHistory.Of(User()), group);
    if (record.rank == 1) {
        history += 1;
        // A win in the round-streak race wipes out past losses: -3 becomes -2 and is then raised
        // to 0. In other groups it stays at -2.
        if (group == kRoundStreak) {
            history = std::max(history, 0);
        }
    } else {
        history -= 1;
    }
    // Keeps the history within HISTORY_RANGE on either side of 0, however long a run lasts.
    kSavedLeaderboardHistory.Of(User())[group] = std::clamp(history, -HISTORY_RANGE, HISTORY_RANGE);
    record.completionStatsSent = true;
    App::User().SaveSoon();
}

// Chooses between the expired dialog and the full result view. Marking the result as seen is not
// done here.
void LeaderboardManager::PresentResult(const Ptr<LeaderboardEventMessage>& event, const Ptr<ScoreLeaderboard>& board,
                                       Action<> completion) {
    const LeaderboardMetaData& kind = LeaderboardEvent::MetaData(*event);
    // Kinds with an expired dialog use it only when time has run out; a race decided early goes on
    // to the result view. Completion runs without waiting for the dialog to close.
    if (EventsService::IsCompleted(LeaderboardEvent::EndTime(*event)) && kind.AutoShowExpiredDialog) {
        ScoreLeaderboardIntroView::PresentCompleted(event, board);
        return completion.InvokeIfSet();
    }
    // Races finish when the result view is done, while legacy boards go on to the league promotion
    // view, which receives the completion.
    const bool isRace = !kind.UsesLegacyAutoJoin;
    ScoreLeaderboardView::PresentCompletedEvent(event, board, [isRace, completion](Ptr<ScoreLeaderboard> shown) {
        if (isRace) {
            return completion.InvokeIfSet();
        }
        LeaguePromoDemoView::Present(shown, completion);
    });
}

// Closes an event for the player in a way that depends on its kind, then asks for a save. While
// the leaderboards are closed nothing changes.
void LeaderboardManager::MarkSeenCompleteFlow(const Ptr<LeaderboardEventMessage>& event) {
    if (!LeaderboardGates::IsLeaderboard() || !event) {
        return;
    }
    const std::string group = LeaderboardEvent::GroupKey(*event);
    if (group == kTotalWins) {
        // Erasing the record instead of marking it lets the race be entered afresh while its
        // schedule runs: ActiveEvents lists a race without a record. The listener goes too, so
        // that it does not follow the old board.
        kSavedLeaderboards.Of(User()).erase(event->id);
        LeaderboardAPI::Instance().RemoveListener(event->id);
    } else if (group == kRoundStreak) {
        // This also removes the old record, so there is nothing left to mark as seen.
        StartNextRound(event);
    } else if (const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event)) {
        record->seenCompleteFlow = true;
    }
    App::User().SaveSoon();
}

// Replaces the finished round's record with a new one and introduces it, or just removes the old
// one when too little time is left.
void LeaderboardManager::StartNextRound(const Ptr<LeaderboardEventMessage>& event) {
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
    // The result has to be read before the record is erased below; in this race the league field
    // holds the round, counted from 0.
    int round = record ? record->league : 0;
    const int score = record ? record->score : 0;
    const bool wasFirst = record && record->rank == 1;
    kSavedLeaderboards.Of(User()).erase(event->id);
    LeaderboardAPI::Instance().RemoveListener(event->id);
    const LeaderboardMetaData& kind = LeaderboardEvent::MetaData(*event);
    // Measured by the later of the two server clocks, the one by which the event is over: a round started on an event
    // that that clock has ended would be closed at once, and would start the next one, without end.
    const int64_t now = std::max(TimeUtils::ServerTimeNow(), TimeUtils::LastKnownServerTimeNow());
    // The old record is already gone at this point, so a late finish leaves the player without a
    // round.
    if (event->globalEndTime - now < kind.MinimumTimeRemainingToStart) {
        return;
    }
    // Only a first place that reached the round's goal moves the player up; anything else repeats
    // the same round. From round 0 a win leads to round 1, and the last round, kRoundCount - 1,
    // leads to itself.
    if (wasFirst && score >= ThreeRoundStreakManager::GetMaxScore(round)) {
        round = std::min(round + 1, ThreeRoundStreakManager::kRoundCount - 1);
    }
    // Starts with a score of 0 and the chosen round, through the race's own manager and not the
    // version in this class.
    ThreeRoundStreakManager::Instance().CreateUserLeaderboardEventMessage(*event, 0, round);
    ScoreLeaderboardIntroView::Present(event, nullptr);
}

// Gives the items for qualifying and notes in the record that they were received, which also keeps
// the player qualified from then on.
void LeaderboardManager::AwardAndShowQualificationGift(const Ptr<LeaderboardEventMessage>& event, Action<> completion) {
    const Ptr<UserLeaderboardEventMessage> record = event ? LeaderboardEvent::UserEvent(*event) : nullptr;
    const std::vector<Ptr<RewardItemMessage>> items =
        event && event->qualification ? event->qualification->items : std::vector<Ptr<RewardItemMessage>>{};
    // An event without qualification items, or no event at all, has nothing to award. An existing
    // record is still marked, so that the step counts as done.
    if (items.empty()) {
        if (record) {
            record->receivedQualifyGift = true;
        }
        return completion.InvokeIfSet();
    }
    const LeaderboardMetaData& kind = LeaderboardEvent::MetaData(*event);
    // Legacy boards share one source name, while the other kinds add the event's type so that
    // their gifts can be told apart.
    const std::string source =
        kind.UsesLegacyAutoJoin ? "LeaderboardQualification" : "LeaderboardQualification_" + event->scheduledEventType;
    // Holds the event and not its record: the record is looked up when the award is made, which
    // may be long after this method has returned.
    auto award = [event, items, source, completion] {
        AwardUser(items, source, true);
        if (const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event)) {
            record->receivedQualifyGift = true;
        }
        App::User().SaveSoon();
        completion.InvokeIfSet();
    };
    // This race hands the award to its start view instead of giving it straight away, and needs a
    // profile name before that view opens.
    if (kind.GroupKey == kInfiniteEnergyBoost) {
        auto start = [event, award] { InfiniteEnergyBoostStartView::Present(event, award); };
        if (IsProfileNameSet()) {
            return start();
        }
        return UpdateProfileView::Present([start] {
            // Checked again because the profile view may be closed without a name having been
            // chosen.
            if (IsProfileNameSet()) {
                start();
            }
        });
    }
    // Awarded and marked before the dialog opens, so that the gift does not depend on the dialog
    // being closed properly.
    AwardUser(items, source, true);
    if (record) {
        record->receivedQualifyGift = true;
    }
    App::User().SaveSoon();
    EventRewardView::PresentGiftDialog(EventRewardBoxType::LeaderboardQualification, New<RewardList>(items),
                                       completion);
}

// Shows the claim panel for the first ended legacy board whose result is unseen, and returns
// whether it did. Boards passed on the way may be closed without being shown.
bool LeaderboardManager::ShowLegacyClaimToasterIfNeeded(const Ref<GameObject>& container) {
    // Recorded events are gathered whether or not they still run, since ActiveEvents may leave out
    // a board that has ended.
    std::vector<Ptr<LeaderboardEventMessage>> recorded;
    if (User()) {
        for (const auto& [id, record] : Records(kSavedLeaderboards.Of(User()))) {
            if (const Ptr<LeaderboardEventMessage> event = GetEvent(id)) {
                recorded.push_back(event);
            }
        }
    }
    // Both lists are built before the loop starts, so closing a board inside it does not disturb
    // them. A board closed in the first pass is skipped in the second, because its record then
    // says it has been seen.
    for (const std::vector<Ptr<LeaderboardEventMessage>>& pass : {recorded, ActiveEvents()}) {
        for (const Ptr<LeaderboardEventMessage>& event : pass) {
            const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
            if (!IsLegacyClaimKind(*event) || !LeaderboardEvent::IsCompleted(*event) || !record ||
                record->seenCompleteFlow) {
                continue;
            }
            // Outside the first portrait layout the panel appears even without a prize; in that
            // layout only a board with a pending prize is worth a panel.
            if (LeaderboardEvent::HasPendingRewards(*event) || !DeviceUtils::IsGamePortraitOrientation() ||
                App::Config().GetPortraitMode() != PortraitMode::V1) {
                LeaderboardJoinOrClaimLevelStartPanel::Display(container, event);
                return true;
            }
            // In the first portrait layout, a finished board without a prize is closed without a
            // word, and the search goes on.
            MarkSeenCompleteFlow(event);
        }
    }
    return false;
}

// Runs after login to remove null records, results seen long ago and round-streak records beyond
// the last round.
void LeaderboardManager::PruneOldLeaderboards() {
    const Ptr<UserStateMessage> user = User();
    if (!LeaderboardGates::IsLeaderboard() || !user) {
        return;
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    // Ids are collected first and erased afterwards, since erasing while walking the map would
    // break the iteration.
    std::vector<int> stale;
    for (const auto& [id, record] : kSavedLeaderboards.Of(user)) {
        if (!record) {
            stale.push_back(id);
            continue;
        }
        const Ptr<LeaderboardEventMessage> event = GetEvent(id);
        // An unseen result is kept however old it is, so that the player can still be shown it.
        const bool isOld = record->seenCompleteFlow && record->endTime < now - LeaderboardPruneSeconds;
        // Rounds run from 0 to kRoundCount - 1, so a record at kRoundCount or above has no round
        // to play.
        const bool isPastLastRound = event && LeaderboardEvent::GroupKey(*event) == kRoundStreak &&
                                     record->league >= ThreeRoundStreakManager::kRoundCount;
        if (isOld || isPastLastRound) {
            stale.push_back(id);
        }
    }
    for (const int id : stale) {
        kSavedLeaderboards.Of(user).erase(id);
    }
    // The round-streak race tells its round by the record, so its saved tier is held at 0. The
    // check for an empty lookup avoids creating an entry where there are none.
    if (!kSavedLeagueLookup.Of(user).empty()) {
        kSavedLeagueLookup.Of(user)[kRoundStreak] = 0;
    }
}

std::string LeaderboardManager::DetermineLeaderboardTypeForTracking(const LeaderboardEventMessage& event) {
    const std::string group = LeaderboardEvent::GroupKey(event);
    if (group == kRoundStreak) {
        return "round_streak";
    }
    if (group == kInfiniteEnergyBoost) {
        return "infinite_energy_boost";
    }
    if (group == kTotalWins) {
        return "total_wins";
    }
    // With the races ruled out, a board is named by its room: none gives "color", a workshop gives
    // "diy" and any other room gives "lte". A room counts only while it is held.
    const int64_t room = LeaderboardEvent::RoomOf(event);
    return room == 0 ? "color" : BoardRooms::IsWorkshop(room) ? "diy" : "lte";
}

// Sends one tracking event that describes the board, the player's place on it and the player's
// account. A null board is allowed and is reported with zeros.
void LeaderboardManager::AddClientEvent(const std::string& action, const LeaderboardEventMessage& event,
                                        const UserLeaderboardEventMessage& record,
                                        const Ptr<ScoreLeaderboard>& board) const {
    std::vector<Ptr<ScoreLeaderboardEntry>> entries =
        board ? board->entries : std::vector<Ptr<ScoreLeaderboardEntry>>{};
    const std::string me = Tracker::UserID();
    // Sorting works on the copied list, so the board itself keeps its order. It comes before the
    // search below, because the player's rank is taken from the position in this list.
    if (LeaderboardEvent::MetaData(event).AllowTiesWhenDeterminingRank) {
        std::ranges::stable_sort(
            entries, [&](const auto& x, const auto& y) { return ScoreLeaderboardEntry::SortByScoresAndMe(x, y, me); });
    }
    const auto mine = std::ranges::find_if(entries, [&](const auto& entry) { return entry->IsMe(me); });
    const bool found = mine != entries.end();
    // Rank is 1-based: index 0 becomes 1, and 0 means that the player is not on the board.
    const int myRank = found ? static_cast<int>(mine - entries.begin()) + 1 : 0;
    const int myScore = found ? (*mine)->score : 0;
    const std::string group = LeaderboardEvent::GroupKey(event);
    const int history = GetValueOrDefault(kSavedLeaderboardHistory.Of(User()), group);
    // Later versions take the end from the event or its record; first-version boards bring their
    // own end, and without a board it is 0.
    const int endTime = record.version > 1 ? static_cast<int>(LeaderboardEvent::EndTime(event))
                        : board            ? board->endTime
                                           : 0;

    ClientEventData data(action, DetermineLeaderboardTypeForTracking(event), event.id, Concat(event.globalStartTime),
                         endTime, board ? board->bucketID : 0, board ? board->league : 0,
                         board ? board->demotionRank : 0, board ? board->promotionRank : 0,
                         board ? board->newLeague : 0);
    // Slot 20 counts the other racers: 8 entries give 7. The lower limit keeps an empty board from
    // giving -1.
    data.Set(15, myScore)
        .Set(16, myRank)
        .Set(17, history)
        .Set(20, board ? std::max<int>(0, std::ssize(entries) - 1) : 0);
    // Ten slots are filled whatever the board's size. With 4 entries, slots 21 to 24 carry scores
    // and 25 to 30 carry 0.
    for (int i = 0; i < kTrackedScores; ++i) {
        data.Set(21 + i, i < std::ssize(entries) ? entries[static_cast<size_t>(i)]->score : 0);
    }
    const std::vector<Ptr<LeaderboardEventMessage>> active = ActiveEvents();
    // The event itself is left out of the count, as it may or may not still be active.
    const int others =
        static_cast<int>(std::ranges::count_if(active, [&](const auto& e) { return e->id != event.id; }));
    data.Set(35, PlayerLevel())
        .Set(36, UserPurchases().TotalRevenue())
        .Set(37, others)
        .Set(38, Concat(UserLives().Energy()))
        .Set(39, UserAccount().IsNewPuzzleEngineAndEconomy() ? 1 : 0)
        .Set(40, AppConfig::VERSION());
    Locate<Tracker>().AddClientEvent("leaderboard", data);
}

// Finds the picture for a kind of currency from the first scheduled event that fits, and falls
// back to the default path when none does. The energy race needs no event, because its path is
// fixed.
std::string LeaderboardManager::GetCurrencyImagePathForEventType(CurrencyForEvent kind) const {
    const Events& events = LeaderboardEvents();
    // Null entries are skipped before the test runs, so the tests can take a reference.
    auto first = [&](auto&& test) -> Ptr<LeaderboardEventMessage> {
        const auto found = std::ranges::find_if(events, [&](const auto& event) { return event && test(*event); });
        return found == events.end() ? nullptr : *found;
    };
    switch (kind) {
    case CurrencyForEvent::Lte:
    case CurrencyForEvent::Diy:
        if (const Ptr<LeaderboardEventMessage> event = first([&](const LeaderboardEventMessage& e) {
                // Both kinds need a board whose room is active; the workshop kind also requires
                // that room to be a workshop. The plain kind accepts a workshop's board too.
                return LeaderboardEvent::IsActiveLTE(e, e.lteID) &&
                       (kind == CurrencyForEvent::Lte || BoardRooms::IsWorkshop(LeaderboardEvent::RoomOf(e)));
            })) {
            return LeaderboardEvent::CurrencyImagePath(*event);
        }
        break;
    case CurrencyForEvent::Color:
    case CurrencyForEvent::Tiles:
        if (const Ptr<LeaderboardEventMessage> event = first([](const LeaderboardEventMessage& e) {
                return LeaderboardEvent::IsActive(e) && e.collectColor != 0;
            })) {
            return Concat("puzzle/game_pieces/normal/type", event->collectColor, "_ui");
        }
        break;
    case CurrencyForEvent::InfiniteEnergyBoost: return "eventArt/infenergyboostlb/infenergyboostlb_currency";
    }
    return kDefaultCurrencyImagePath;
}

// Place 1 takes the picture numbered 03, place 2 takes 02 and place 3 takes 01. Places 4 to 10
// share 00, and any other place gets an empty path.
std::string LeaderboardManager::GetRewardImage(int rank) {
    constexpr const char* kGifts[] = {"eventArt/leaderboard/Leaderboard_Gift_03",
                                      "eventArt/leaderboard/Leaderboard_Gift_02",
                                      "eventArt/leaderboard/Leaderboard_Gift_01"};
    if (rank >= 1 && rank <= 3) {
        return kGifts[rank - 1];
    }
    return rank >= 4 && rank <= kLastPrizedPlace ? "eventArt/leaderboard/Leaderboard_Gift_00" : "";
}

std::string LeaderboardManager::GetRewardFrameImage(int rank) {
    constexpr const char* kLaurels[] = {"eventArt/leaderboard/laurel_img_1st", "eventArt/leaderboard/laurel_img_2nd",
                                        "eventArt/leaderboard/laurel_img_3rd"};
    // Unlike the gifts, the frames stop at place 3; later places get an empty path.
    return rank >= 1 && rank <= 3 ? kLaurels[rank - 1] : "";
}

// With several colour boards running, the first in ActiveEvents' order decides; 0 means that no
// colour is collected.
int LeaderboardManager::CollectColor() const {
    for (const Ptr<LeaderboardEventMessage>& leaderboard : ActiveEvents()) {
        if (leaderboard->collectColor > 0) {
            return leaderboard->collectColor;
        }
    }
    return 0;
}

namespace {

/// The legacy boards' claim of a finished board on the level-start dialog, after the races' claims.
bool ShowLegacyClaimPanel(const Ref<GameObject>& container) {
    return LeaderboardManager::Instance().ShowLegacyClaimToasterIfNeeded(container);
}

/// A running board of a limited-time event's room makes the level at home count for that event.
int64_t RoomOfARunningBoard() {
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
        // Boards without a held room give 0 and are passed over, so the first one with a room
        // decides.
        if (const int64_t room = LeaderboardEvent::RoomOf(*event); room != 0) {
            return room;
        }
    }
    return 0;
}

/// The debug events tab joins its made-up leaderboard once the leaderboards' tutorial is behind the player.
void ScheduleRead(bool debugEvents) {
    // In the ordinary case reading the schedule starts nothing; ShowHighPriorityPopup does that
    // together with the introduction.
    if (debugEvents && HasCompletedTutorial(Tutorials::Leaderboards)) {
        LeaderboardManager::Instance().StartNextEvent();
    }
}

} // namespace

CONTRIBUTE(ScheduledEventKinds, 300, "leaderboards",
           {.prefix = "leaderboard", .scheduled = [](const EventSchedulerMessage& entry) {
                KeepScheduled(LeaderboardManager::LeaderboardEvents(), LeaderboardSchedule::EventOf(entry));
            }});
CONTRIBUTE(LTERoomsAtHome, 100, "leaderboards", {.eventId = &RoomOfARunningBoard});
// The reset empties the list that the schedule contribution above fills, so that events no longer
// scheduled do not stay behind.
CONTRIBUTE(EventScheduleResets, 500, "leaderboards",
           {.reset = [] { LeaderboardManager::LeaderboardEvents().clear(); }, .read = &ScheduleRead});
// The three hooks depend on their order. NoteScores has to run before LevelWon adds the items, or
// the tracked gain would be 0, and TrackProgress has to come after both.
CONTRIBUTE(LevelHooks, 800, "leaderboards", {.won = &LevelWon, .ending = &NoteScores, .ended = &TrackProgress});
CONTRIBUTE(EventPopups, 300, "leaderboards", {.showHighPriority = &ShowHighPriorityPopup, .dialogs = 2});
// Old records are pruned at login, boards are loaded once the state is synced, and the reload
// handler is attached when the realtime connection starts.
CONTRIBUTE(AppSteps, 800, "leaderboards",
           {.loggedIn = &PruneAfterLogin, .synced = &LoadJoinedBoards, .realtimeStarted = &ReloadOnConnect});

CONTRIBUTE(CurrencyLoseWarnings, 200, "colour leaderboards", {.forfeited = &ForfeitedPieces});
CONTRIBUTE(ForfeitTracking, 300, "colour leaderboards", {.tracked = &TrackedPieces});

CONTRIBUTE(LevelStartPanels, 400, "leaderboards claim", {.show = &ShowLegacyClaimPanel});

CONTRIBUTE(LevelWinRows, 200, "colour leaderboards",
           {.row = "Colored", .amount = &WonPieces, .image = &PiecesImage, .digits = true});

} // namespace velmora
