/*
 * Checks the event schedule that is written from a few authored rows: whether enough events lie
 * ahead from different start dates, and whether repeating events keep their spacing and their ids.
 * ScheduleOn sets the simulated clock, turns one authored row into event messages and lets the
 * generator add the rest. Several tests then walk through the result day by day and look for an
 * event that overlaps the day or window. Dates are compared as whole days, so the time of day
 * plays no part in those checks.
 */
#include "tools/context/EventScheduleWriter.h"

#include "app/state/GameState.h"
#include "engine/core/Time.h"
#include "platform/ApplicationInfo.h"
#include "services/time/TimeUtils.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

using namespace std::chrono;

/// The schedule that the writer makes on `today` from one authored row.
Rows<EventSchedulerMessage> ScheduleOn(const std::string& today) {
    // The clock has to be set before Today() is read below. Callers pass a plain date, and the
    // prefix that the parser is used with is added here.
    Clock::Simulate(TimeUtils::GetUnixTimeFromDate(TimeUtils::ParseLDStringToUTC("LD:" + today)));
    Rows<EventSchedulerJson> rows(1, New<EventSchedulerJson>());
    rows[0]->id = 1;
    rows[0]->eventType = "chest_3stages_v2";
    rows[0]->startDate = "2026-12-24";
    rows[0]->days = 4;
    rows[0]->readyToGo = true;
    // The authored row is converted first, and GenerateEvents then extends the same list in place,
    // so it has the authored events before it.
    Rows<EventSchedulerMessage> events = ProcessEventSchedulers(rows, {}, Today());
    GenerateEvents(events, {}, Today());
    return events;
}

/// Whether an event of the type runs on some day from `from` to `to`.
bool RunsBetween(const Rows<EventSchedulerMessage>& events, const std::string& typePrefix, sys_days from, sys_days to) {
    // The type is matched by its beginning, so variants with a longer name count too. An event of
    // n days covers its start and the n - 1 days after it, hence the strict comparison at the end:
    // four days from 24 December reach the 27th, so a window from the 27th meets the event and one
    // from the 28th does not.
    return std::ranges::any_of(events, [&](const Ptr<EventSchedulerMessage>& event) {
        const sys_days start = floor<days>(TimeUtils::ParseLDStringToUTC(event->localStartDate));
        return event->eventType.starts_with(typePrefix) && start <= to && from < start + days(event->localDays);
    });
}

TEST(EventScheduleWriter, AMonthOfEventsLiesAheadWhicheverDayThePlayerStarts) {
    const std::vector<std::string> everyDay{"boost_3stages_v1", "streak_chest_v2", "survival_streak_v1"};
    // The first list must have an event running on each of the 30 days, the second at least one in
    // any seven days in a row.
    const std::vector<std::string> everyWeek{"chest_3stages_v2", "firstwin_coinbonus_v2"};
    // Today; the first of February, whose month is shorter than thirty days; and a year from now.
    for (const std::string today : {"2026-12-29", "2027-02-01", "2027-12-29"}) {
        const Rows<EventSchedulerMessage> events = ScheduleOn(today);
        const sys_days first = floor<days>(TimeUtils::ParseLDStringToUTC("LD:" + today));
        const sys_days end = first + days(30);
        for (sys_days day = first; day < end; day += days(1)) {
            for (const std::string& type : everyDay) {
                EXPECT_TRUE(RunsBetween(events, type, day, day))
                    << type << " on day " << (day - first) << " from " << today;
            }
        }
        // A window is the day and the six after it, and it has to lie wholly within the 30 days,
        // so the last one starts on day 23.
        for (sys_days day = first; day + days(6) < end; day += days(1)) {
            for (const std::string& type : everyWeek) {
                EXPECT_TRUE(RunsBetween(events, type, day, day + days(6)))
                    << type << " in the week from day " << (day - first) << " from " << today;
            }
        }
        // The type is part of both keys: events of different types may share an id or a start
        // date, two of the same type may not.
        std::set<std::pair<std::string, std::string>> starts;
        std::set<std::pair<std::string, int>> ids;
        for (const Ptr<EventSchedulerMessage>& event : events) {
            EXPECT_TRUE(ids.emplace(event->eventType, event->id).second) << event->eventType << " " << event->id;
            // Here the names are compared whole, not by their beginnings, so just the listed types
            // are held to one event per start date. The survival streak is exempt and has its ids
            // checked alone.
            if (std::ranges::count(everyWeek, event->eventType) + std::ranges::count(everyDay, event->eventType) > 0 &&
                !event->eventType.starts_with("survival_streak")) {
                EXPECT_TRUE(starts.emplace(event->eventType, event->localStartDate).second)
                    << "two " << event->eventType << " start on " << event->localStartDate << " from " << today;
            }
        }
    }
}

/// The days on which an event runs, by its local dates or else its global times.
std::pair<sys_days, sys_days> DaysOf(const EventSchedulerMessage& event) {
    // The global end time is the first second after the event. One second is taken off so that an
    // event ending at midnight on the 8th has the 7th as its last day.
    if (event.localStartDate.empty()) {
        return {floor<days>(sys_seconds(seconds(event.globalStartTime))),
                floor<days>(sys_seconds(seconds(event.globalEndTime - 1)))};
    }
    // Both days returned belong to the event, so one of 7 days from the 4th gives the 4th and the
    // 10th.
    const sys_days start = floor<days>(TimeUtils::ParseLDStringToUTC(event.localStartDate));
    return {start, start + days(event.localDays - 1)};
}

TEST(EventScheduleWriter, TheLeaderboardsAndRacesRunForAMonthAheadOnEitherEngine) {
    struct Series {
        std::string type;
        std::string experiment;
        /// Some event of the series runs on some day of every window of this many days.
        int window;
    };
    // The colour board is listed once for each of two experiment groups, because each group needs
    // a board of its own on each day and one group's events do not cover the other's.
    const std::vector<Series> series{
        {"leaderboard_color", "648:502", 1},
        {"leaderboard_color", "648:118", 1},
        {"leaderboard_total_wins_v2", "", 7},
        {"leaderboard_round_streak_v2", "", 7},
        {"leaderboard_infinite_energy_boost_v2", "", 1},
    };
    for (const std::string today : {"2026-12-29", "2027-02-01", "2027-12-29"}) {
        const Rows<EventSchedulerMessage> events = ScheduleOn(today);
        const sys_days first = floor<days>(TimeUtils::ParseLDStringToUTC("LD:" + today));
        for (const Series& each : series) {
            // Windows that would reach past the 30th day are not tried: a window of 7 starts no
            // later than day 23, a window of 1 no later than day 29.
            for (sys_days day = first; day + days(each.window - 1) < first + days(30); day += days(1)) {
                const sys_days last = day + days(each.window - 1);
                EXPECT_TRUE(std::ranges::any_of(events,
                                                [&](const Ptr<EventSchedulerMessage>& event) {
                                                    // Two spans of days meet when each begins no later
                                                    // than the other ends. Both ends are included, as
                                                    // DaysOf returns them.
                                                    const auto [start, end] = DaysOf(*event);
                                                    return event->eventType.starts_with(each.type) &&
                                                           event->experiment.starts_with(each.experiment) &&
                                                           start <= last && day <= end;
                                                }))
                    << each.type << " " << each.experiment << " on day " << (day - first) << " from " << today;
            }
        }
    }
}

TEST(EventScheduleWriter, AStreakChestRunsEveryDayForPlayersOfEitherEngine) {
    // A streak chest that starts on the day of a chest is kept for the classic engine, which has no chest.
    for (const std::string_view variant : {"exp648_v502", "exp648_v118"}) {
        for (const std::string today : {"2026-12-29", "2027-02-01"}) {
            const Rows<EventSchedulerMessage> events = ScheduleOn(today);
            const sys_days first = floor<days>(TimeUtils::ParseLDStringToUTC("LD:" + today));
            for (sys_days day = first; day < first + days(30); day += days(1)) {
                EXPECT_TRUE(std::ranges::any_of(events,
                                                [&](const Ptr<EventSchedulerMessage>& event) {
                                                    // An event without an experiment counts for both
                                                    // variants. One that is tied to the other variant
                                                    // does not count, since it would leave this group
                                                    // without a streak chest on that day.
                                                    const auto [start, end] = DaysOf(*event);
                                                    return event->eventType.starts_with("streak_chest") &&
                                                           (event->experiment.empty() ||
                                                            event->experiment == variant) &&
                                                           start <= day && day <= end;
                                                }))
                    << variant << " on day " << (day - first) << " from " << today;
            }
        }
    }
}

} // namespace
/// An authored limited-time event of local dates.
Ptr<LTEJson> Event(int id, const std::string& start, int days, bool rolling) {
    auto row = New<LTEJson>();
    row->id = id;
    // The expansion id is made from the authored id, 1001 for event 1, so a rolled copy with a new
    // id can still be traced to the event it came from.
    row->expansionID = 1000 + id;
    row->localStartDate = "LD:" + start;
    row->localDays = days;
    row->readyToGo = true;
    row->rolling = rolling;
    return row;
}

TEST(EventScheduleWriter, RollingLimitedTimeEventsComeRoundAgainUnderIdsOfTheirOwn) {
    // The two rolling events of 7 days each form a loop of 14 days. The third does not roll, so it
    // keeps its date and id and takes no part in the loop.
    const Rows<LTEJson> authored{Event(1, "2026-12-28", 7, true), Event(2, "2027-01-04", 7, true),
                                 Event(3, "2027-01-11", 7, false)};
    const auto idsOn = [&](sys_days today) {
        std::vector<int> ids;
        for (const Ptr<LTEJson>& row : RollLTEs(authored, today)) {
            ids.push_back(row->id);
        }
        return ids;
    };
    const sys_days today = sys_days(2027y / March / 10);
    const Rows<LTEJson> rolled = RollLTEs(authored, today);
    // A rolled id is the number of the turn followed by two digits for the authored id: event 1 in
    // turn 135 is 13501. The turn that holds today is 135, so turns 132 to 136 are expected.
    EXPECT_EQ(idsOn(today), (std::vector<int>{3, 13201, 13202, 13301, 13302, 13401, 13402, 13501, 13502, 13601, 13602}))
        << "the fixed one as it was; a loop of 14 days, 130 turns after 2022 began, three turns behind and one ahead";
    // Index 7 is event 1 in the current turn, after the fixed event and three turns of two. Its
    // date lies five loops, or 70 days, after the authored 28 December. The date and the start
    // time move with the turn, while the expansion stays the authored one.
    const Ptr<LTEJson> now = rolled[7];
    EXPECT_EQ(now->localStartDate, "LD:2027-03-08");
    EXPECT_EQ(now->expansionID, 1001);
    EXPECT_EQ(now->startTime, ShiftToPacificTime(sys_days(2027y / March / 8)));
    EXPECT_EQ(rolled[0]->localStartDate, "LD:2027-01-11");
    EXPECT_EQ(idsOn(today + days(1))[7], 13501) << "the same event keeps its id from day to day";

    // 21 September lies 98 days, or seven loops of 14, before the authored 28 December, so the
    // turns have to be counted backwards as well as forwards.
    const Rows<LTEJson> before = RollLTEs(authored, sys_days(2026y / September / 21));
    EXPECT_EQ(before[7]->localStartDate, "LD:2026-09-21") << "the loop runs back before the authored turn too";
}

TEST(EventScheduleWriter, EachTurnOfARollingEventRoomHasItsOwnBoardOfItsTicketsOrDropsOverItsDays) {
    ScheduleTables tables;
    tables.eventSchedulers.push_back(New<EventSchedulerJson>());
    tables.eventSchedulers[0]->id = 1;
    tables.eventSchedulers[0]->eventType = "chest_3stages_v2";
    tables.eventSchedulers[0]->startDate = "2026-12-24";
    tables.eventSchedulers[0]->days = 4;
    tables.eventSchedulers[0]->readyToGo = true;
    // Two rooms in consecutive weeks again make a loop of 14 days. The helper would give the
    // second one expansion 1002; it is replaced with 2001, for which a drop board instead of a
    // tickets board is expected below.
    for (const auto& [id, room, start] : {std::tuple{1, 1001, "2027-01-04"}, {2, 2001, "2027-01-11"}}) {
        Ptr<LTEJson> row = tables.productionLTEs.emplace_back(Event(id, start, 7, true));
        row->expansionID = room;
        row->startDate = start;
    }
    const sys_days today = sys_days(2027y / March / 10);
    // The turns are rolled here from the same rows and day as the schedule, so that the lteID of a
    // written event can be matched with the id of its turn.
    Rows<LTEJson> rolled = RollLTEs(GetLTEs(tables.productionLTEs, {}), today);
    const Rows<EventSchedulerMessage> events = WriteSchedule(tables, today);
    // The player's records of boards and races are kept by event id.
    std::set<int> ids;
    for (const Ptr<EventSchedulerMessage>& event : events) {
        if (event->eventType.starts_with("leaderboard_")) {
            EXPECT_TRUE(ids.insert(event->id).second) << "two boards of id " << event->id;
        }
    }
    int boards = 0;
    for (const Ptr<LTEJson>& lte : rolled) {
        const sys_days start = floor<days>(TimeUtils::ParseLDStringToUTC(lte->localStartDate));
        // A board is asked for just those turns that start from 10 February up to 30 days after
        // today; others may be rolled without one.
        if (start < sys_days(2027y / February / 10) || start >= today + days(31)) {
            continue;
        }
        const auto board = std::ranges::find_if(events, [&](const auto& event) { return event->lteID == lte->id; });
        ASSERT_NE(board, events.end()) << "no board for the turn " << lte->id << " of " << lte->localStartDate;
        EXPECT_EQ((*board)->eventType, lte->expansionID == 2001 ? "leaderboard_drop_v1" : "leaderboard_tickets_v1");
        EXPECT_EQ((*board)->localStartDate, lte->localStartDate);
        EXPECT_EQ((*board)->localDays, 7);
        ++boards;
    }
    // The count keeps the test from passing merely because the loop skipped the turns or had none
    // to look at.
    EXPECT_GE(boards, 4) << "the turns from a month back to a month ahead";
}

TEST(EventScheduleWriter, UnlockWeekendsOfEachKindComeEveryFourWeeksOnASaturday) {
    const Rows<EventSchedulerMessage> events = ScheduleOn("2027-03-10");
    for (const std::string type : {"lte_unlock", "diy_unlock"}) {
        std::vector<sys_days> starts;
        for (const Ptr<EventSchedulerMessage>& event : events) {
            if (event->eventType.starts_with(type)) {
                EXPECT_EQ(event->localDays, 2);
                // The event's minimum version may equal the game's own but not exceed it.
                EXPECT_LE(GameState::CompareVersion(event->minVersion, ApplicationInfo::kVersion), 0)
                    << event->eventType << " needs version " << event->minVersion << ": the game would drop it";
                starts.push_back(floor<days>(TimeUtils::ParseLDStringToUTC(event->localStartDate)));
            }
        }
        // With fewer than two starts there would be no gap to measure, and the check of the four
        // weeks would pass unseen.
        ASSERT_GE(starts.size(), 2u) << type;
        for (size_t i = 0; i < starts.size(); ++i) {
            EXPECT_EQ(weekday(starts[i]), Saturday) << type;
            if (i > 0) {
                // The gap is taken between neighbours in the order of the list, so events of one
                // kind must also be listed by date.
                EXPECT_EQ(starts[i] - starts[i - 1], days(28)) << type;
            }
        }
    }
}

} // namespace velmora

namespace velmora {
namespace {

TEST(EventScheduleWriter, AHeadToHeadSeasonRunsEachWeekFromMondayUnderTheIdsThatItsTablesAreWrittenFor) {
    for (const std::string today : {"2026-12-31", "2027-06-15"}) {
        const Rows<EventSchedulerMessage> events = ScheduleOn(today);
        const sys_days first = floor<days>(TimeUtils::ParseLDStringToUTC("LD:" + today));
        std::set<int> expected;
        // The span begins two weeks before today, so seasons that started earlier are expected
        // too. The sets are compared for equality below, which makes a surplus season fail just as
        // a missing one does.
        for (const PVPSeasonTurn& turn : PVPSeasonTurns(first - weeks(2), first + days(31))) {
            expected.insert(turn.id);
        }
        std::set<int> ids;
        std::set<std::string> types;
        for (const Ptr<EventSchedulerMessage>& event : events) {
            if (!event->eventType.starts_with("pvp")) {
                continue;
            }
            ids.insert(event->id);
            types.insert(event->eventType);
            EXPECT_EQ(event->localDays, 7);
            // The length is given twice in an event, as local days and as global times, and the
            // two must agree: 7 days of 86400 seconds.
            EXPECT_EQ(event->globalEndTime - event->globalStartTime, 7 * 86400);
        }
        EXPECT_EQ(ids, expected) << today;
        EXPECT_EQ(types, (std::set<std::string>{"pvp_v2", "pvp_v3"})) << today;
        for (sys_days day = first; day < first + days(28); day += days(1)) {
            EXPECT_TRUE(std::ranges::any_of(events,
                                            [&](const Ptr<EventSchedulerMessage>& event) {
                                                const auto [start, last] = DaysOf(*event);
                                                return event->eventType.starts_with("pvp_v") && start <= day &&
                                                       day <= last;
                                            }))
                << today << " +" << (day - first).count();
        }
    }
    // 6 January 2027 is a Wednesday, and two Mondays, the 11th and the 18th, fall within the span.
    // The third turn is the season already running on the first day, which began on Monday the
    // 4th.
    const std::vector<PVPSeasonTurn> turns =
        PVPSeasonTurns(sys_days(2027y / January / 6), sys_days(2027y / January / 20));
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_EQ(weekday(turns[0].start), Monday);
    EXPECT_EQ(turns[1].pvpEventId, turns[0].pvpEventId + 1) << "a newer season has a greater number";
}

} // namespace
} // namespace velmora
