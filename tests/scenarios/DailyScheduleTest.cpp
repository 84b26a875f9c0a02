/*
 * Launches the game against its built-in backend on three different starting days and checks that
 * the event schedule it receives covers the coming month. Each launch waits until the boost
 * streaks reach thirty days ahead, and only then are the managers' lists read. The streak events
 * are probed day by day for gaps, while chests and first-win bonuses are checked only for how far
 * the last one reaches. Events with a local start date are turned into seconds by EventsService;
 * the global ones carry their times themselves.
 */
#include "app/App.h"
#include "events/EventsService.h"
#include "events/booststreak/BoostStreakManager.h"
#include "events/chest/ChestManager.h"
#include "events/firstwin/FirstWinCoinBonusManager.h"
#include "events/streakchest/StreakChestManager.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

constexpr int64_t kDay = 86'400;
constexpr int64_t kMonth = 30 * kDay;

/// The game on its built-in backend, started on a given day.
class DailySchedule : public GameFixture {
protected:
    // Does nothing, so that no game is launched before the starting day is known; StartOn does the
    // launching.
    void SetUp() override {}

    void StartOn(int64_t now) {
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        options.now = now;
        // One folder for each starting day keeps a launch from reading what an earlier turn of the
        // test's loop saved.
        options.dataFolder /= Concat("from-", now);
        Launch(options);
        // The clock is read afresh at each check, so the month is counted from the game's present
        // time and not from `now`.
        driver.WaitUntil([] { return Covers(Clock::UnixSeconds()); }, "the day's schedule");
    }

    /// Whether the schedule's boost streaks reach a month past `from`.
    static bool Covers(int64_t from) {
        const auto& streaks = BoostStreakManager::BoostStreakEvents();
        return std::ranges::any_of(streaks, [&](const Ptr<BoostStreakEventMessage>& event) {
            return EventsService::GetEndDate(event->localStartDate, event->localDays) >= from + kMonth;
        });
    }

    template <class Event, class Ends>
    static int64_t LastEnd(const std::vector<Ptr<Event>>& events, Ends ends) {
        // An empty list answers 0, which fails the callers' lower bounds just as a schedule that
        // ends too soon does.
        int64_t last = 0;
        for (const Ptr<Event>& event : events) {
            last = std::max(last, ends(*event));
        }
        return last;
    }

    /// The days of the coming month on which no event of a list runs.
    template <class Event, class Runs>
    static std::vector<int> Gaps(const std::vector<Ptr<Event>>& events, int64_t from, Runs runs) {
        std::vector<int> gaps;
        for (int day = 0; day < 30; ++day) {
            // From a start at midnight, day 0 is probed at start + 43,200 seconds. Noon keeps the
            // probe half a day away from the midnights between two days.
            const int64_t noon = from + day * kDay + kDay / 2;
            if (std::ranges::none_of(events, [&](const Ptr<Event>& event) { return runs(*event, noon); })) {
                gaps.push_back(day);
            }
        }
        return gaps;
    }
};

int64_t LocalEnd(const std::string& start, int days) {
    return EventsService::GetEndDate(start, days);
}

TEST_F(DailySchedule, AMonthOfEventsLiesAheadOnAnyStartingDay) {
    constexpr int64_t kFirstDay = 1'798'502'400; // 29 December 2026, UTC
    for (const int64_t start : {kFirstDay, kFirstDay + 140 * kDay, kFirstDay + 365 * kDay}) {
        SCOPED_TRACE(start);
        StartOn(start);
        const auto localRuns = [](const auto& event, int64_t time) {
            const int64_t begins = EventsService::GetStartDate(event.localStartDate);
            // The end is exclusive, so of two events that follow each other directly just one runs
            // at the moment of change.
            return begins <= time && time < LocalEnd(event.localStartDate, event.localDays);
        };
        EXPECT_TRUE(Gaps(BoostStreakManager::BoostStreakEvents(), start, localRuns).empty());
        EXPECT_TRUE(Gaps(SurvivalStreakManager::SurvivalStreakEvents(), start, localRuns).empty());
        EXPECT_TRUE(Gaps(StreakChestManager::StreakChestEvents(), start,
                         [](const StreakChestEventMessage& event, int64_t time) {
                             return event.globalStartTime <= time && time < event.globalEndTime;
                         })
                        .empty());
        // Gaps are allowed here: the last chest only has to end 23 days or more after the start.
        EXPECT_GE(LastEnd(ChestManager::ChestEvents(), [](auto& e) { return LocalEnd(e.localStartDate, e.localDays); }),
                  start + kMonth - 7 * kDay);
        EXPECT_GE(LastEnd(FirstWinCoinBonusManager::FirstWinCoinBonusEvents(),
                          [](auto& e) { return int64_t(e.globalEndTime); }),
                  start + kMonth - 7 * kDay);
    }
}

} // namespace
} // namespace velmora::test
