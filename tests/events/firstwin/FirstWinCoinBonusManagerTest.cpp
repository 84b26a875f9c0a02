/*
 * Checks when a level carries the first-win coin bonus, from the manager that decides whether the
 * bonus is on to the level's coin bonuses and the events tab. Two routes switch it on: the
 * player's revenue, which gives it permanently, or an event that is running now. Both also depend
 * on the player's saved level, and the level played must be far enough along and not yet
 * attempted. The fixture installs one event of two days, and the tests vary revenue, clock, level
 * and attempts around it.
 */
#include "events/firstwin/FirstWinCoinBonusManager.h"
#include "app/startup/AppHooks.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "game/levels/LevelCoinBonuses.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "support/PlayerFixture.h"

#include "engine/core/Time.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"

namespace velmora::test {
namespace {

constexpr int64_t kStart = 1'800'000'000;
// The end is exclusive: a minute before it the event is active, at this very second it is not.
constexpr int64_t kEnd = kStart + 2 * 86'400;

/// A classic player past the bonus's gate, whose revenue the configuration tells.
class FirstWinCoinBonusManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, false);
        SetSavedLevel(80);
        // A fresh configuration, so that the tests can write totalRevenue into it.
        state->userConfig = New<UserConfigMessage>();
        auto event = New<FirstWinCoinBonusEventMessage>();
        event->id = 3;
        event->globalStartTime = static_cast<int>(kStart);
        event->globalEndTime = static_cast<int>(kEnd);
        event->version = 2;
        FirstWinCoinBonusManager::FirstWinCoinBonusEvents() = {event};
    }

    // Keeps the server time and the simulated clock on one moment, with no skew, so the event's
    // window is judged against `now` whichever is read.
    void At(int64_t now) {
        state->timeSkew = 0;
        state->lastKnownServerTime = now;
        Clock::Simulate(now);
    }

    // Asks for a level that is not being scored, which is what the false stands for; the attempts
    // test passes true for a win in progress.
    static bool BonusLevel(int level) {
        auto puzzle = New<PuzzleMessage>();
        puzzle->level = level;
        return LevelCoinBonuses::Of(puzzle, false) != nullptr;
    }

    static Ptr<FirstWinCoinBonusEventMessage> Active() {
        return FirstWinCoinBonusManager::Instance().GetActiveFirstWinCoinBonusEvent();
    }
};

TEST_F(FirstWinCoinBonusManagerTest, SpareAndBigSpendersHaveItAlwaysTheOthersWhileAnEventRuns) {
    struct Case {
        int revenue;
        int64_t now;
        bool alwaysOn;
        bool event;
    };
    // Revenue of 0 and of 1,000 gives the bonus for good, even a day before the event, and then no
    // event is reported although one runs. Revenue of 10 or 999 relies on the event alone, so 999
    // marks the last value below the upper bound.
    const std::vector<Case> cases{
        {0, kStart - 86'400, true, false}, {1000, kStart + 60, true, false}, {10, kStart - 86'400, false, false},
        {10, kStart + 60, false, true},    {999, kEnd - 60, false, true},    {999, kEnd, false, false},
    };
    for (const Case& c : cases) {
        state->userConfig->totalRevenue = c.revenue;
        At(c.now);
        EXPECT_EQ(FirstWinCoinBonusManager::AlwaysOn(), c.alwaysOn) << c.revenue << " " << c.now - kStart;
        EXPECT_EQ(Active() != nullptr, c.event) << c.revenue << " " << c.now - kStart;
        // Level 70 is used throughout, so the result turns on revenue and time: either route is
        // enough.
        EXPECT_EQ(BonusLevel(70), c.alwaysOn || c.event) << c.revenue << " " << c.now - kStart;
    }
}

TEST_F(FirstWinCoinBonusManagerTest, BelowItsGateThereIsNoBonusEvenInAnEvent) {
    // Revenue of 0 inside the event's window would give the bonus to the level 80 player of the
    // set-up, so the saved level alone explains the refusals here.
    SetSavedLevel(65);
    state->userConfig->totalRevenue = 0;
    At(kStart + 60);
    EXPECT_FALSE(FirstWinCoinBonusManager::AlwaysOn());
    EXPECT_FALSE(Active());
    EXPECT_FALSE(BonusLevel(65));
}

TEST_F(FirstWinCoinBonusManagerTest, OnlyTheFirstAttemptAtLevel66OrLaterCarriesIt) {
    state->userConfig->totalRevenue = 0;
    // Attempts are stored from index 0, so level 66 sits at index 65 and 70 entries cover the
    // levels asked about.
    saved->attempts.assign(70, 0);
    EXPECT_FALSE(BonusLevel(65));
    EXPECT_TRUE(BonusLevel(66));
    saved->attempts[66 - 1] = 1;
    EXPECT_FALSE(BonusLevel(66));
    auto puzzle = New<PuzzleMessage>();
    puzzle->level = 66;
    // The attempt recorded above would rule the level out, yet the win being scored still gets the
    // bonus.
    EXPECT_TRUE(LevelCoinBonuses::Of(puzzle, true)) << "the win being scored";
}

TEST_F(FirstWinCoinBonusManagerTest, TheRunningBonusIsInTheEventsTabWithNoCellOfItsOwn) {
    // Revenue between the two permanent groups, so the tab's content depends on the event's
    // window: empty a minute before the start, one entry a minute after.
    state->userConfig->totalRevenue = 50;
    At(kStart - 60);
    EXPECT_TRUE(EventSchedulerManager::Instance().GetActiveEvents().empty());
    At(kStart + 60);
    const std::vector<Ptr<IEventsTabEvent>> events = EventSchedulerManager::Instance().GetActiveEvents();
    ASSERT_EQ(events.size(), 1u);
    const IEventsTabEvent& bonus = *events[0];
    EXPECT_EQ(bonus.EventTabType(), EventTabEventType::CoinBonus);
    EXPECT_EQ(bonus.SortableStartTime(), kStart);
    EXPECT_TRUE(bonus.IsActive());
    // An empty path means that the running bonus has no cell; the upcoming one does name a
    // template.
    EXPECT_EQ(bonus.TemplatePath(), "");
    EXPECT_EQ(bonus.UpcomingTemplatePath(), "events/coinbonus/CoinBonusEventUpcomingItemView");
    EXPECT_EQ(bonus.BadgeCount(), 0);
}

} // namespace
} // namespace velmora::test
