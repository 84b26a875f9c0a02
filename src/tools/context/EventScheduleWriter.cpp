#include "tools/context/EventScheduleWriter.h"

#include "messages/base/Fields.h"
#include "messages/base/Json.h"
#include "messages/content/ExpansionMessage.h"
#include "services/time/TimeUtils.h"
#include "tools/context/PreTransformRoomJsonMessage.h"

#include <unicode/timezone.h>

namespace velmora {

namespace {

using namespace std::chrono;
using Event = EventSchedulerMessage;
using Events = Rows<Event>;

constexpr sys_days IdOffsetDate = 2022y / January / 1;
constexpr sys_days kNewColourBoardsFrom = 2025y / February / 26;
constexpr sys_days kLastDayOfTwoStreakRewards = 2025y / July / 5;
constexpr sys_days kNewRacesFrom = 2025y / July / 28;
/// The generated series reach this far ahead, so that a month of events lies before the player on any day.
constexpr days kDaysAhead{31};
constexpr int kUnlockWeekendCycle = 4;
constexpr int kUnlockWeekendDays = 2;
/// The weekends' rule versions, which the game's version takes.
constexpr char kLTEUnlockType[] = "lte_unlock_v2";
constexpr char kDIYUnlockType[] = "diy_unlock_v1";
/// The limited-time events' loop keeps three turns behind today, for the weekends that open past rooms again.
constexpr int kLTETurnsBehind = 3;
constexpr int kLTETurnIdStep = 100;

constexpr int kTicketsMode = 0;
constexpr int kDropMode = 3;
constexpr int kNewPuzzleEngineExperiment = 648;
constexpr int kNewEngineVariant = 502;
constexpr int kOldEngineVariant = 118;
constexpr std::string_view kCreatedLocked = "Creating event {0} of type {1} for {2} locked to experiment {3}";

/// Which of a day's ten ids a series takes.
enum Series {
    kRoomBoard,
    kOldColourBoard,
    kChest,
    kColourBoard,
    kSurvivalStreak,
    kRace,
    kEnergyBoard = 7,
    kPVPSeason = 8,
    kWeekly = 9
};

struct Race {
    const char* type;
    Series series;
    /// Absent for a daily event, which runs on Pacific time.
    std::optional<weekday> anchor;
    int oldExperiment;
    int newExperiment;
    const char* oldMinVersion;
};

/// An event that follows itself week after week, starting on the same weekday. Their weekdays differ, so that they
/// can share one id of the day. The streak chest keeps off the chests' Thursday: a streak chest that starts with a
/// chest is kept for the classic engine, and the new engine's players would never see one. The team chest leaves three
/// days of the week free, in which its members open the chest they reached before the next one starts.
struct Weekly {
    const char* type;
    weekday start;
    int length;
};

constexpr Weekly kWeeklies[] = {
    {"boost_3stages_v1", Monday, 7},
    {"streak_chest_v2", Tuesday, 7},
    {"firstwin_coinbonus_v2", Friday, 3},
    {"team_chest_v2", Wednesday, 4},
};

constexpr Race kRaces[] = {
    {"leaderboard_total_wins_v2", kRace, Friday, 787, 798, "6.4.1"},
    {"leaderboard_round_streak_v2", kRace, Monday, 793, 802, "6.4.7"},
    {"leaderboard_infinite_energy_boost_v2", kEnergyBoard, std::nullopt, 789, 800, "6.4.5"},
};

/// The seasons of the season pass, one after another from the first day, each running the settings of its id in
/// turn. Only the season before, the running one and the next are written, so that no id is written twice.
struct SeasonPassSeries {
    const char* type;
    sys_days first;
    int length;
    std::array<int, 3> infoIds;
};

constexpr SeasonPassSeries kSeasonPasses{"season_pass_v21", 2026y / January / 1, 28, {900001, 900002, 900003}};

sys_days AddMonths(sys_days day, int count) {
    year_month_day date = year_month_day(day) + months(count);
    return date.ok() ? sys_days(date) : sys_days(date.year() / date.month() / last);
}

/// The day after the last one that the generated series must cover.
sys_days Horizon(sys_days today) {
    return std::max(AddMonths(today, 1), today + kDaysAhead);
}

int DayNumber(sys_seconds date) {
    return static_cast<int>(duration_cast<days>(date - IdOffsetDate).count());
}

std::string LocalDate(sys_days day) {
    return TimeUtils::FormatDate(day, "LD:yyyy-MM-dd");
}

Ptr<Event> Append(Events& events, int id, std::string type, std::string minVersion, std::string experiment) {
    Ptr<Event> event = events.emplace_back(New<Event>());
    event->id = id;
    event->eventType = std::move(type);
    event->minVersion = std::move(minVersion);
    event->experiment = std::move(experiment);
    return event;
}

void RunLocally(Event& event, sys_days start, int length) {
    event.localStartDate = LocalDate(start);
    event.localDays = length;
}

void RunGlobally(Event& event, sys_seconds start, int length) {
    event.globalStartTime = ShiftToPacificTime(start);
    event.globalEndTime = ShiftToPacificTime(start + days(length));
}

void Announce(std::string_view pattern, const Event& event) {
    Log::Info(pattern, event.id, event.eventType, event.localStartDate, event.experiment);
}

/// An authored row of the same type and day stands in for a generated one.
bool IsAuthored(const Events& events, std::string_view type, sys_days day) {
    const std::string date = LocalDate(day);
    return std::ranges::any_of(events, [&](auto& e) { return e->eventType == type && e->localStartDate == date; });
}

Ptr<LTEJson> Completed(const LTEJson& row) {
    Ptr<LTEJson> lte = New<LTEJson>(row);
    bool isFurniture = ExpansionMessage::IsDIY(row.expansionID);
    lte->hud = isFurniture ? "Interior" : row.hud;
    lte->localStartDate = "LD:" + row.startDate;
    sys_seconds start = TimeUtils::ParseLDStringToUTC(lte->localStartDate);
    lte->startTime = ShiftToPacificTime(start);
    lte->endTime = ShiftToPacificTime(start + days(row.localDays));
    lte->gameMode = isFurniture || row.eventType.starts_with("drop") ? kDropMode : kTicketsMode;
    lte->part2ExpansionID = lte->tickets = lte->part2Tickets = 0;
    lte->experiment = lte->startDate = "";
    return lte;
}

Ptr<LTEMessage> FindRoomEvent(const Rows<LTEMessage>& ltes, const std::string& localStartDate, int gameMode) {
    auto found = std::ranges::find_if(ltes, [&](const Ptr<LTEMessage>& lte) {
        return lte->localStartDate == localStartDate && static_cast<int>(lte->gameMode) == gameMode;
    });
    return found == ltes.end() ? nullptr : *found;
}

void ProcessEventScheduler(const EventSchedulerJson& row, const Rows<LTEMessage>& ltes, Events& events,
                           sys_days today) {
    const std::string localStartDate = "LD:" + row.startDate;
    const sys_seconds start = TimeUtils::ParseLDStringToUTC(localStartDate);
    const bool isTickets = row.eventType.starts_with("leaderboard_tickets");
    const bool isRoomBoard = isTickets || row.eventType.starts_with("leaderboard_drop");
    const bool isTournament = row.eventType == "gdt_v1" || row.eventType == "gdt_v2";
    Ptr<LTEMessage> lte =
        isRoomBoard ? FindRoomEvent(ltes, localStartDate, isTickets ? kTicketsMode : kDropMode) : nullptr;
    if (start > AddMonths(today, 1) || (isRoomBoard && (!lte || today - start > days(30))) ||
        (isTournament && today - start > days(60))) {
        return;
    }

    Ptr<Event> event = Append(events, row.id, row.eventType, MinVersionOfEvent(row), row.experiment);
    event->localDays = row.days;
    event->lteID = lte ? lte->id : 0;
    if (isTournament || row.eventType == "pvp_v2" || row.eventType == "pvp_v3") {
        RunGlobally(*event, start, row.days);
    } else {
        event->localStartDate = localStartDate;
    }
}

/// The tickets and drop boards of the limited-time rooms around today.
void GenerateRoomLeaderboards(Events& events, const Rows<LTEMessage>& ltes, sys_days today) {
    const sys_days first = AddMonths(today, -1);
    const sys_days end = Horizon(today);
    for (const Ptr<LTEMessage>& lte : ltes) {
        sys_days start = floor<days>(TimeUtils::ParseLDStringToUTC(lte->localStartDate));
        if (start < first || start > end || std::ranges::any_of(events, [&](auto& e) { return e->lteID == lte->id; })) {
            continue;
        }
        const char* type =
            static_cast<int>(lte->gameMode) == kTicketsMode ? "leaderboard_tickets_v1" : "leaderboard_drop_v1";
        Ptr<Event> event = Append(events, IdFromDate(start - days(1), kRoomBoard), type, "6.2.2", "");
        RunLocally(*event, start, lte->localDays);
        event->lteID = lte->id;
        Log::Info("Creating event {0} of type {1} for LTE {2}", event->id, type, lte->id);
    }
}

Ptr<Event> AppendColourBoard(Events& events, sys_days day, int version, Series series, int variant) {
    std::string type = Format("{0}{1}_v{2}", "leaderboard_color", DayNumber(day) / 2 % 6 + 1, version);
    Ptr<Event> event = Append(events, IdFromDate(day, series), type, version == 2 ? "6.3.6" : "6.2.2",
                              Format("{0}:{1}", kNewPuzzleEngineExperiment, variant));
    RunLocally(*event, day, 2);
    Announce(kCreatedLocked, *event);
    return event;
}

/// A colour board every other day. Since the newer boards run on the new puzzle engine only, the classic engine keeps
/// boards of the older kind on the same days, so that its players have a board to play too.
void GenerateColourLeaderboards(Events& events, sys_days today) {
    for (sys_days day = AddMonths(today, -1); day < Horizon(today); day += days(1)) {
        if (DayNumber(day) % 2 == 1) {
            continue;
        }
        if (day < kNewColourBoardsFrom) {
            AppendColourBoard(events, day, 1, kOldColourBoard, kNewEngineVariant);
            continue;
        }
        AppendColourBoard(events, day, 2, kColourBoard, kNewEngineVariant);
        AppendColourBoard(events, day, 1, kOldColourBoard, kOldEngineVariant);
    }
}

void GenerateChests(Events& events, sys_days today) {
    std::set<std::string> dates;
    for (sys_days day = today - weeks(1); day < Horizon(today); day += days(1)) {
        if (DayNumber(day) % 7 != 5) {
            continue;
        }
        dates.insert(LocalDate(day));
        if (!IsAuthored(events, "chest_3stages_v2", day)) {
            Ptr<Event> event = Append(events, IdFromDate(day, kChest), "chest_3stages_v2", "6.2.2",
                                      Format("exp{0}_v{1}", kNewPuzzleEngineExperiment, kNewEngineVariant));
            RunLocally(*event, day, 4);
            Announce(kCreatedLocked, *event);
        }
    }
    for (const Ptr<Event>& event : events) {
        if (event->eventType.starts_with("streak_chest") && dates.contains(event->localStartDate)) {
            event->experiment = Format("exp{0}_v{1}", kNewPuzzleEngineExperiment, kOldEngineVariant);
            Announce("Updating event {0} of type {1} for {2} locked to experiment {3}", *event);
        }
    }
}

void GenerateSurvivalStreaks(Events& events, sys_days today) {
    for (sys_days day = today - weeks(1); day < Horizon(today); day += days(1)) {
        for (int reward = 1; reward <= (day > kLastDayOfTwoStreakRewards ? 1 : 2); ++reward) {
            Ptr<Event> event = Append(events, IdFromDate(day, kSurvivalStreak), "survival_streak_v1", "6.3.9",
                                      Format("exp_reward{0}", reward));
            RunLocally(*event, day, 1);
            Announce(kCreatedLocked, *event);
        }
    }
}

void GenerateWeekly(Events& events, const Weekly& series, sys_days today) {
    const sys_days first = today - (weekday(today) - series.start) - weeks(1);
    for (sys_days day = first; day < Horizon(today); day += weeks(1)) {
        if (IsAuthored(events, series.type, day)) {
            continue;
        }
        EventSchedulerJson row;
        row.eventType = series.type;
        Ptr<Event> event = Append(events, IdFromDate(day, kWeekly), series.type, MinVersionOfEvent(row), "");
        RunLocally(*event, day, series.length);
        Log::Info("Creating event {0} of type {1} for {2}", event->id, series.type, event->localStartDate);
    }
}

void GenerateRaces(Events& events, const Race& race, sys_days today) {
    const sys_days anchor = race.anchor ? today - (weekday(today) - *race.anchor) : today;
    for (sys_days day = anchor - weeks(1); day < Horizon(today); day += days(race.anchor ? 7 : 1)) {
        bool isOld = day < kNewRacesFrom;
        for (int group : {0, 1}) {
            std::string experiment = Format("{0}:{1}", (isOld ? race.oldExperiment : race.newExperiment) + group, 2);
            Ptr<Event> event = Append(events, IdFromDate(day, race.series + group), race.type,
                                      isOld ? race.oldMinVersion : "6.5.3", experiment);
            if (race.anchor) {
                RunLocally(*event, day, 3);
            } else {
                RunGlobally(*event, day, 1);
            }
            Log::Info("Creating race event {0} of type {1} for {2} with experiment {3}", event->id, race.type,
                      LocalDate(day), experiment);
        }
    }
}

/// The weekends on which past limited-time rooms and furniture events open again: a Saturday and Sunday every four
/// weeks for each kind, two weeks apart.
void GenerateUnlockWeekends(Events& events, sys_days today) {
    const sys_days firstSaturday = today - (weekday(today) - Saturday) - weeks(4);
    for (sys_days day = firstSaturday; day < Horizon(today); day += weeks(1)) {
        const int turn = DayNumber(day) / 7 % kUnlockWeekendCycle;
        const char* type = turn == 0 ? kLTEUnlockType : turn == kUnlockWeekendCycle / 2 ? kDIYUnlockType : nullptr;
        if (!type || IsAuthored(events, type, day)) {
            continue;
        }
        EventSchedulerJson row;
        row.eventType = type;
        Ptr<Event> event = Append(events, IdFromDate(day, kWeekly), type, MinVersionOfEvent(row), "");
        RunLocally(*event, day, kUnlockWeekendDays);
        Log::Info("Creating event {0} of type {1} for {2}", event->id, type, event->localStartDate);
    }
}

void GenerateSeasonPasses(Events& events, const SeasonPassSeries& series, sys_days today) {
    const int running = static_cast<int>((today - series.first).count()) / series.length;
    for (int season = std::max(0, running - 1); season <= running + 1; ++season) {
        const sys_days start = series.first + days(season * series.length);
        if (IsAuthored(events, series.type, start)) {
            continue;
        }
        EventSchedulerJson row;
        row.eventType = series.type;
        const int id = series.infoIds[static_cast<size_t>(season) % series.infoIds.size()];
        Ptr<Event> event = Append(events, id, series.type, MinVersionOfEvent(row), "");
        RunLocally(*event, start, series.length);
        Log::Info("Creating event {0} of type {1} for {2}", event->id, series.type, event->localStartDate);
    }
}

constexpr int kPVPSeasonDays = 7;

/// A head-to-head season a week, the rules versions taking turns, from two weeks back so that a season that has just
/// ended can still pay its rewards.
void GeneratePVPSeasons(Events& events, sys_days today) {
    for (const PVPSeasonTurn& turn : PVPSeasonTurns(today - weeks(2), Horizon(today))) {
        EventSchedulerJson row;
        row.eventType = turn.pvpEventId % 2 == 0 ? "pvp_v2" : "pvp_v3";
        Ptr<Event> event = Append(events, turn.id, row.eventType, MinVersionOfEvent(row), "");
        RunGlobally(*event, turn.start, kPVPSeasonDays);
        event->localDays = kPVPSeasonDays;
        Log::Info("Creating event {0} of type {1} for {2}", event->id, event->eventType, LocalDate(turn.start));
    }
}

/// A tournament every other week, from four weeks back so that a finished one can still pay its finals.
void GenerateTournaments(Events& events, sys_days today) {
    for (const GDTTournamentTurn& turn : GDTTournamentTurns(today - weeks(4), Horizon(today))) {
        EventSchedulerJson row;
        row.eventType = Format("gdt_v{0}", turn.version);
        Ptr<Event> event = Append(events, turn.id, row.eventType, MinVersionOfEvent(row), "");
        RunGlobally(*event, turn.start, kGDTTournamentDays);
        event->localDays = kGDTTournamentDays;
        Log::Info("Creating event {0} of type {1} for {2}", event->id, event->eventType, LocalDate(turn.start));
    }
}

} // namespace

bool IsSeasonPassSeriesSeason(int infoId) {
    return std::ranges::find(kSeasonPasses.infoIds, infoId) != kSeasonPasses.infoIds.end();
}

std::vector<GDTTournamentTurn> GDTTournamentTurns(sys_days from, sys_days to) {
    std::vector<GDTTournamentTurn> turns;
    for (sys_days day = from - (weekday(from) - Wednesday); day < to; day += weeks(1)) {
        const int week = DayNumber(day) / 7;
        if (week % 2 != 0) {
            continue;
        }
        turns.push_back(
            {.id = IdFromDate(day, kWeekly), .gdtEventId = week, .version = week / 2 % 2 + 1, .start = day});
    }
    return turns;
}

std::vector<PVPSeasonTurn> PVPSeasonTurns(sys_days from, sys_days to) {
    std::vector<PVPSeasonTurn> turns;
    for (sys_days day = from - (weekday(from) - Monday); day < to; day += weeks(1)) {
        turns.push_back({.id = IdFromDate(day, kPVPSeason), .pvpEventId = DayNumber(day) / 7, .start = day});
    }
    return turns;
}

Rows<LTEJson> RollLTEs(const Rows<LTEJson>& rows, sys_days today) {
    Rows<LTEJson> rolled;
    Rows<LTEJson> loop;
    sys_days first = sys_days::max();
    sys_days end = sys_days::min();
    for (const Ptr<LTEJson>& row : rows) {
        if (!row->rolling || row->localStartDate.empty() || row->localDays < 1 || row->id >= kLTETurnIdStep) {
            rolled.push_back(row);
            continue;
        }
        loop.push_back(row);
        const sys_days start = floor<days>(TimeUtils::ParseLDStringToUTC(row->localStartDate));
        first = std::min(first, start);
        end = std::max(end, start + days(row->localDays));
    }
    if (loop.empty()) {
        return rolled;
    }
    const days period = end - first;
    // Turns are counted from the schedule's first day, so that every turn, before the authored one too, has ids of
    // its own that do not change from one day to the next.
    const auto floorDiv = [](days a, days b) { return int(a / b) - (a % b < days(0) ? 1 : 0); };
    const int firstTurn = floorDiv(first - IdOffsetDate, period);
    const int turnNow = floorDiv(today - first, period);
    for (int turn = turnNow - kLTETurnsBehind; turn <= turnNow + 1; ++turn) {
        for (const Ptr<LTEJson>& row : loop) {
            const sys_days start = floor<days>(TimeUtils::ParseLDStringToUTC(row->localStartDate)) + turn * period;
            Ptr<LTEJson> copy = rolled.emplace_back(New<LTEJson>(*row));
            copy->id = row->id + (firstTurn + turn) * kLTETurnIdStep;
            copy->localStartDate = LocalDate(start);
            copy->startTime = ShiftToPacificTime(start);
            copy->endTime = ShiftToPacificTime(start + days(row->localDays));
        }
    }
    std::stable_sort(rolled.begin(), rolled.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return rolled;
}

int IdFromDate(sys_seconds date, int indexOnDay) {
    return indexOnDay + 10 * DayNumber(date);
}

int ShiftToPacificTime(sys_seconds date) {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("America/Los_Angeles"));
    milliseconds midnight = floor<days>(date).time_since_epoch();
    int32_t standardMs = 0;
    int32_t daylightMs = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(static_cast<UDate>(midnight.count()), true, standardMs, daylightMs, status);
    return static_cast<int>(duration_cast<seconds>(midnight - milliseconds(standardMs + daylightMs)).count());
}

Rows<LTEJson> GetLTEs(const Rows<LTEJson>& LTEs, const Rows<LTEJson>& legacyLTEs) {
    Rows<LTEJson> rows;
    for (const Ptr<LTEJson>& row : LTEs) {
        if (row->id >= 1 && row->expansionID >= 1) {
            rows.push_back(Completed(*row));
        }
    }
    for (const Ptr<LTEJson>& row : legacyLTEs) {
        if (std::ranges::none_of(rows, [&](const Ptr<LTEJson>& other) { return other->id == row->id; })) {
            rows.push_back(row);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return rows;
}

Rows<LTEMessage> ProcessLTEs(const Rows<LTEJson>& lteJsons) {
    Rows<LTEMessage> ltes;
    for (const Ptr<LTEJson>& row : lteJsons) {
        if (row->readyToGo) {
            Ptr<LTEMessage> lte = ltes.emplace_back(Json::From(*row).To<Ptr<LTEMessage>>());
            lte->currencyCode = row->currency;
            lte->expansionId = row->expansionID;
            lte->part2ExpansionId = row->part2ExpansionID;
        }
    }
    return ltes;
}

sys_days Today() {
    return floor<days>(sys_seconds(seconds(TimeUtils::Now() + Clock::UtcOffsetSeconds(TimeUtils::Now()))));
}

Events ProcessEventSchedulers(const Rows<EventSchedulerJson>& rows, const Rows<LTEMessage>& ltes, sys_days today) {
    Events events;
    for (const Ptr<EventSchedulerJson>& row : rows) {
        if (row->readyToGo) {
            ProcessEventScheduler(*row, ltes, events, today);
        }
    }
    return events;
}

void GenerateEvents(Events& events, const Rows<LTEMessage>& ltes, sys_days today) {
    if (events.empty()) {
        return;
    }
    GenerateRoomLeaderboards(events, ltes, today);
    GenerateColourLeaderboards(events, today);
    for (const Weekly& series : kWeeklies) {
        GenerateWeekly(events, series, today);
    }
    GenerateChests(events, today);
    GenerateSurvivalStreaks(events, today);
    GenerateUnlockWeekends(events, today);
    GenerateSeasonPasses(events, kSeasonPasses, today);
    GeneratePVPSeasons(events, today);
    GenerateTournaments(events, today);
    for (const Race& race : kRaces) {
        GenerateRaces(events, race, today);
    }
}

Events WriteSchedule(const ScheduleTables& tables, sys_days today) {
    // A board of the authored rows belongs to the fixed event of its date; the events that roll with the date are
    // given boards of their own.
    const Rows<LTEJson> rows = GetLTEs(tables.productionLTEs, tables.productionLTEsLegacy);
    const Rows<LTEMessage> fixed = ProcessLTEs(RowsWhere(rows, [](const LTEJson& row) { return !row.rolling; }));
    Events events = ProcessEventSchedulers(tables.eventSchedulers, fixed, today);
    GenerateEvents(events, ProcessLTEs(RollLTEs(rows, today)), today);
    return events;
}

RECORD_FIELDS(ScheduleTables) {
    JSON_FIELD(eventSchedulers);
    JSON_FIELD(productionLTEs);
    JSON_FIELD(productionLTEsLegacy);
}

} // namespace velmora
