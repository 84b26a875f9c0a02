/*
 * Works out what a scheduled board means for this player by combining the event with the player's
 * saved record, which UserEvent finds by the event's id. The functions keep no state of their own:
 * scores and dates live in the record, room questions go to BoardRooms, and the traits of each
 * kind come from its metadata. StartTime, EndTime and IsCompleted are the base on which the badge,
 * pending rewards and tab answers rest. An adapter class wraps an event for the events tab and
 * hands it back through FromTabEvent.
 */
#include "leaderboards/LeaderboardEvent.h"

#include "app/backend/Tracker.h"
#include "config/experiments/Experiment.h"
#include "config/player/PlayerAccount.h"
#include "engine/core/Strings.h"
#include "events/EventsService.h"
#include "events/scheduler/EventsTabEvent.h"
#include "leaderboards/BoardRooms.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/views/LegacyBoardLook.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/SavedFields.h"

namespace velmora::LeaderboardEvent {

namespace {

constexpr char kTotalWins[] = "leaderboard_total_wins";
constexpr char kRoundStreak[] = "leaderboard_round_streak";
constexpr char kInfiniteEnergyBoost[] = "leaderboard_infinite_energy_boost";
/// The total-wins race ends once three racers have this many wins.
constexpr int kTotalWinsToFinish = 15;
// Serves both as the least number of entries and, less one, as the index of the entry that decides
// the race.
constexpr int kRacersToFinish = 3;
/// Prizes past the table reach this place; worse places have none.
constexpr int kLastPrizedPlace = 10;

// These ids are matched against an event's experiment text, such as "648:502".
constexpr int kEngineExperiment = 648;
constexpr int kNewEngineVariant = 502;
constexpr int kOldEngineVariant = 118;

Ptr<CachedLeaderboardMessage> CachedBoard(const LeaderboardEventMessage& event) {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    return record ? record->cachedLeaderboard : nullptr;
}

// A missing or null entry counts as 0, so a short board cannot look like a finished race.
int ScoreOfEntry(const CachedLeaderboardMessage& board, size_t index) {
    return index < board.entries.size() && board.entries[index] ? board.entries[index]->score : 0;
}

/// The events tab's view of a leaderboard event.
class LeaderboardTabEvent : public IEventsTabEvent {
public:
    explicit LeaderboardTabEvent(Ptr<LeaderboardEventMessage> event) : _event(std::move(event)) {}

    int64_t SortableStartTime() const override { return _event->globalStartTime; }
    bool IsActive() const override { return LeaderboardEvent::IsActive(*_event); }
    std::string TemplatePath() const override { return MetaData(*_event).LeaderboardEventItemTemplatePath; }
    std::string UpcomingTemplatePath() const override { return MetaData(*_event).LeaderboardUpcomingTemplatePath; }
    int BadgeCount() const override { return LeaderboardEvent::BadgeCount(*_event); }
    EventTabEventType EventTabType() const override { return EventTabEventType::Leaderboard; }
    std::string TabGroup() const override { return GroupKey(*_event); }
    bool HasStopped() const override { return HasStoppedForTab(*_event); }
    // The kind is tested before the currency, and the currency before the colour, so a board that
    // fits several looks gets the first of them. Template is left for boards that fit none.
    UpcomingLook GetUpcomingLook() const override {
        const std::string group = GroupKey(*_event);
        if (group == "leaderboard_infinite_energy_boost") {
            return UpcomingLook::Engine;
        }
        if (IsDropCurrency(*_event) || group == "leaderboard_drop") {
            return UpcomingLook::Drops;
        }
        return _event->collectColor != 0 ? UpcomingLook::Color : UpcomingLook::Template;
    }
    std::string UpcomingTitle() const override { return IsLegacy() ? LegacyBoardLook::Title(*_event) : ""; }
    std::string UpcomingBody() const override { return IsLegacy() ? LegacyBoardLook::UpcomingBody(*_event) : ""; }
    std::string UpcomingPicture() const override { return IsLegacy() ? LegacyBoardLook::Picture(*_event) : ""; }

    const Ptr<LeaderboardEventMessage>& Event() const { return _event; }

private:
    // Only legacy boards supply a title, body and picture here; the others return empty strings.
    bool IsLegacy() const { return MetaData(*_event).UsesLegacyAutoJoin; }

    Ptr<LeaderboardEventMessage> _event;
};

} // namespace

const LeaderboardMetaData& MetaData(const LeaderboardEventMessage& event) {
    return LeaderboardMetaData::Get(event.scheduledEventType);
}

std::string GroupKey(const LeaderboardEventMessage& event) {
    return MetaData(event).GroupKey;
}

// "leaderboard_drop_v2" gives 2. In "leaderboard_v2_event" the last "v" is the one in "event", and
// "ent" is not a number, so there is no version.
std::optional<int> Version(const LeaderboardEventMessage& event) {
    const std::string& type = event.scheduledEventType;
    const size_t v = type.rfind('v');
    // A trailing "v" has to be caught here, because the digit test below would accept an empty
    // string.
    if (v == std::string::npos || v + 1 == type.size()) {
        return std::nullopt;
    }
    const std::string_view digits = std::string_view(type).substr(v + 1);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return ParseInt(digits);
}

Ptr<UserLeaderboardEventMessage> UserEvent(const LeaderboardEventMessage& event) {
    const Ptr<UserStateMessage> user = LeaderboardManager::User();
    if (!user) {
        return nullptr;
    }
    const auto found = kSavedLeaderboards.Of(user).find(event.id);
    return found == kSavedLeaderboards.Of(user).end() ? nullptr : found->second;
}

// Once a record exists its date wins; before that a nonzero debug date overrides the schedule.
int64_t StartTime(const LeaderboardEventMessage& event) {
    if (const Ptr<UserLeaderboardEventMessage> record = UserEvent(event)) {
        return record->startTime;
    }
    return event._debug_startTime != 0 ? event._debug_startTime : event.globalStartTime;
}

int64_t EndTime(const LeaderboardEventMessage& event) {
    // The endless-lives hour is the player's only once joined: until then the board's own end is what counts.
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    // A bucket id above 0 means that the player has joined. The other kinds follow the record's
    // end as soon as there is a record, joined or not.
    if (record && (record->bucketID > 0 || GroupKey(event) != kInfiniteEnergyBoost)) {
        return record->endTime;
    }
    return event._debug_endTime != 0 ? event._debug_endTime : event.globalEndTime;
}

bool IsActive(const LeaderboardEventMessage& event) {
    return EventsService::IsActive(StartTime(event), EndTime(event));
}

// Races can be decided before their time is up, but only with a cached board to judge by;
// otherwise just the end time counts. The player's own score is tested besides the board, so a
// deciding win counts even if the cached board does not have it yet.
bool IsCompleted(const LeaderboardEventMessage& event) {
    const Ptr<CachedLeaderboardMessage> board = CachedBoard(event);
    const std::string group = GroupKey(event);
    if (board && group == kTotalWins) {
        // The entries are taken to be ordered from the best down. Scores of 17, 15 and 15 end the
        // race because the third, at index 2, has reached 15; scores of 17, 15 and 14 do not.
        if (Score(event) >= kTotalWinsToFinish || (board->entries.size() >= kRacersToFinish &&
                                                   ScoreOfEntry(*board, kRacersToFinish - 1) >= kTotalWinsToFinish)) {
            return true;
        }
    } else if (board && group == kRoundStreak) {
        // For this race the record's league is its round, so the goal depends on the round being
        // played. One racer at the goal is enough to end it.
        const int goal = ThreeRoundStreakManager::GetMaxScore(League(event));
        if (Score(event) >= goal || (!board->entries.empty() && ScoreOfEntry(*board, 0) >= goal)) {
            return true;
        }
    }
    return EventsService::IsCompleted(EndTime(event));
}

int Score(const LeaderboardEventMessage& event) {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    return record ? record->score : 0;
}

// Without a record the score is dropped. Nothing is saved here, so a caller that needs the change
// kept must ask for a save.
void SetScore(const LeaderboardEventMessage& event, int score) {
    if (const Ptr<UserLeaderboardEventMessage> record = UserEvent(event)) {
        record->score = score;
    }
}

int LastSeenScore(const LeaderboardEventMessage& event) {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    return record ? record->lastSeenScore : 0;
}

void SetLastSeenScore(const LeaderboardEventMessage& event, int score) {
    if (const Ptr<UserLeaderboardEventMessage> record = UserEvent(event)) {
        record->lastSeenScore = score;
    }
}

int League(const LeaderboardEventMessage& event) {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    return record ? record->league : 0;
}

// An event without a qualification needs 0 points, so having a record is normally enough to
// qualify.
int QualifyScore(const LeaderboardEventMessage& event) {
    return event.qualification ? event.qualification->level : 0;
}

bool IsUserQualified(const LeaderboardEventMessage& event) {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    // A gift already received keeps the player qualified even if the score is below the threshold.
    return record && (record->score >= QualifyScore(event) || record->receivedQualifyGift);
}

bool CanJoinBucket(const LeaderboardEventMessage& event) {
    return IsUserQualified(event);
}

int64_t RoomOf(const LeaderboardEventMessage& event) {
    // A weekend of rooms opened again scores every board of a room by its one pool of tickets; a board of pieces
    // stays one.
    if (event.lteID != 0 && BoardRooms::WeekendRuns()) {
        // The board's own room is not consulted here: if the weekend's first room is not held, the
        // result is 0 even when the board's own room is.
        return BoardRooms::Held(BoardRooms::FirstOpenedInWeekend());
    }
    return BoardRooms::Held(event.lteID);
}

// Outside a weekend the room must be both held and the board's own. A board without a room skips
// the weekend branch and matches none, since Held gives 0 for room 0.
bool IsActiveLTE(const LeaderboardEventMessage& event, int64_t lteID) {
    if (event.lteID != 0 && BoardRooms::WeekendRuns()) {
        return BoardRooms::OpenedInWeekend(lteID);
    }
    return BoardRooms::Held(lteID) != 0 && lteID == event.lteID;
}

bool IsDropCurrency(const LeaderboardEventMessage& event) {
    return BoardRooms::CollectsDrops(RoomOf(event));
}

// The first match wins: colour, then the energy race, then the room, then the default. A colour
// board that collects colour 3 gives "puzzle/game_pieces/normal/type3_ui".
std::string CurrencyImagePath(const LeaderboardEventMessage& event) {
    const std::string& type = event.scheduledEventType;
    const auto has = [&](std::string_view part) { return type.find(part) != std::string::npos; };
    if ((has("_color") || has("_tile")) && event.collectColor != 0) {
        return Concat("puzzle/game_pieces/normal/type", event.collectColor, "_ui");
    }
    if (has("infinite_energy_boost")) {
        return "eventArt/infenergyboostlb/infenergyboostlb_currency";
    }
    if (const int64_t room = RoomOf(event); room != 0) {
        return BoardRooms::CurrencyImage(room);
    }
    return LeaderboardManager::kDefaultCurrencyImagePath;
}

// The text has the form "experiment:variant". An empty or malformed text, such as "12" or "12:x",
// leaves the event open to everyone.
bool IsExperimentEnabled(const LeaderboardEventMessage& event) {
    if (event.experiment.empty()) {
        return true;
    }
    const std::vector<std::string> parts = Split(event.experiment, ':');
    const std::optional<int> experiment = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
    const std::optional<int> variant = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!experiment || !variant) {
        return true;
    }
    // This experiment is decided by the account's engine and not by enrolment: "648:502" admits
    // players on the new engine, "648:118" those on the old one, and any other variant admits
    // nobody.
    if (*experiment == kEngineExperiment) {
        const bool isNewEngine = UserAccount().IsNewPuzzleEngineAndEconomy();
        return (*variant == kNewEngineVariant && isNewEngine) || (*variant == kOldEngineVariant && !isNewEngine);
    }
    // A player who is not enrolled in the experiment does not get the event.
    const Ptr<ExperimentMessage> enrolled = Experiment::GetUserExperiment(*experiment);
    return enrolled && enrolled->variant == *variant;
}

bool HasPendingRewards(const LeaderboardEventMessage& event) {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    // These cheap tests come first, so a board is asked for only when the result is still to be
    // seen.
    if (!record || record->seenCompleteFlow || !IsCompleted(event)) {
        return false;
    }
    // A record below version 2 uses the first interface even if its kind is not a legacy one.
    const bool isLegacy = MetaData(event).UsesLegacyAutoJoin || record->version < 2;
    const Ptr<ScoreLeaderboard> board = isLegacy ? LeaderboardAPI::Instance().PatchScoreLeaderboardV1(event, -1)
                                                 : LeaderboardAPI::Instance().PatchScoreLeaderboardV2(event);
    if (!board) {
        return false;
    }
    const std::string me = Tracker::UserID();
    const auto mine = std::ranges::find_if(board->entries, [&](const auto& entry) { return entry->IsMe(me); });
    return mine != board->entries.end() && mine - board->entries.begin() < std::ssize(event.rankRewards);
}

// With 5 rows, place 3 gets row 3, place 7 gets row 5 and place 11 gets nothing. With 12 rows,
// place 12 still gets its own row, because the limit of 10 applies only past the table.
std::vector<Ptr<RewardItemMessage>> GetUserRankReward(const LeaderboardEventMessage& event, int rank) {
    const int rows = static_cast<int>(event.rankRewards.size());
    if (rank <= 0 || rows == 0 || (rank > rows && rank > kLastPrizedPlace)) {
        return {};
    }
    // Places are 1-based and rows 0-based; the early return guarantees that the index is within
    // the table.
    const Ptr<LevelRewardMessage>& row = event.rankRewards[static_cast<size_t>(std::min(rank, rows) - 1)];
    return row ? row->items : std::vector<Ptr<RewardItemMessage>>{};
}

int BadgeCount(const LeaderboardEventMessage& event) {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    return IsCompleted(event) && record && record->bucketID > 0 && !record->seenCompleteFlow ? 1 : 0;
}

Ptr<IEventsTabEvent> AsTabEvent(const Ptr<LeaderboardEventMessage>& event) {
    return event ? New<LeaderboardTabEvent>(event) : nullptr;
}

Ptr<LeaderboardEventMessage> FromTabEvent(const Ptr<IEventsTabEvent>& event) {
    // The cast gives null for a null event as well as for one of another kind.
    const auto* board = dynamic_cast<const LeaderboardTabEvent*>(event.Get());
    return board ? board->Event() : nullptr;
}

// Both branches go by the scheduled dates, not by the player's own window. A joined board
// therefore stays listed while the schedule runs, and past its end for as long as its result is
// unseen.
bool HasStoppedForTab(const LeaderboardEventMessage& event) {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(event);
    if (record && record->bucketID > 0) {
        const bool resultUnseen = !record->seenCompleteFlow && IsCompleted(event);
        return !resultUnseen && !EventsService::IsActive(event.globalStartTime, event.globalEndTime);
    }
    // Example: with a minimum of 600 seconds and an end at 10000, an unjoined board leaves the tab
    // at 9400.
    return !EventsService::IsActive(event.globalStartTime,
                                    event.globalEndTime - MetaData(event).MinimumTimeRemainingToStart);
}

} // namespace velmora::LeaderboardEvent
