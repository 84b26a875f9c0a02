/*
 * Follows one saved player through joining a streak, climbing and falling through its stages, and
 * receiving its boosts. Tests put streaks in the manager's shared list and move the clock;
 * `StartNextEvent` then picks one and stores it in the player's save, which the stage and the
 * active event depend on. A streak has to be joined before wins count.
 */
#include "events/booststreak/BoostStreakManager.h"

#include "app/backend/ClientEventData.h"
#include "app/startup/AppHooks.h"
#include "core/collections/Contributions.h"
#include "engine/core/Time.h"
#include "events/booststreak/BoostStreakEvent.h"
#include "game/dialogs/LevelStartBoosts.h"
#include "game/levels/LevelReport.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/PuzzleConfig.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC
constexpr int64_t kDay = 86'400;

/// A classic player at level 120 on 2 March 2027, with a streak of a week from 1 March.
class BoostStreakManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        // In UTC the local date of the streak begins exactly at `kMarch1`, so the tests can reckon
        // with whole days from it.
        Clock::SetTimeZone("UTC");
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, false);
        SetSavedLevel(120);
        At(kMarch1 + kDay);
        streak = AddStreak(1, "LD:2027-03-01", 7);
    }

    // Both clocks are set to the same second with no skew, so a difference between device and
    // server plays no part in these tests.
    void At(int64_t now) {
        state->timeSkew = 0;
        state->lastKnownServerTime = now;
        Clock::Simulate(now);
    }

    Ptr<BoostStreakEventMessage> AddStreak(int id, std::string date, int days) {
        auto event = New<BoostStreakEventMessage>();
        event->id = id;
        event->localStartDate = std::move(date);
        event->localDays = days;
        // The list and the caller share the same message, so tests can compare what
        // `StartNextEvent` returns by identity.
        BoostStreakManager::BoostStreakEvents().push_back(event);
        return event;
    }

    static BoostStreakManager& Streaks() { return BoostStreakManager::Instance(); }

    Ptr<BoostStreakEventMessage> streak;
};

TEST_F(BoostStreakManagerTest, AWinClimbsAStageUpToTheLastAndALossFallsBackToNothing) {
    ASSERT_EQ(Streaks().StartNextEvent(), streak);
    std::vector<int> stages;
    for (int win = 0; win < 4; ++win) {
        Streaks().AdvanceLevel();
        stages.push_back(Streaks().StreakLevel());
    }
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 3}));
    // The stage is written straight into the save, which puts the player at 2 whatever the wins
    // before came to. The second loss, at 0, must not go below it.
    kSavedBoostStreak.Of(saved)->level = 2;
    Streaks().RetreatLevel();
    EXPECT_EQ(Streaks().StreakLevel(), 0) << "a loss at stage 2 costs its penalty of 2";
    Streaks().RetreatLevel();
    EXPECT_EQ(Streaks().StreakLevel(), 0);
}

TEST_F(BoostStreakManagerTest, AStreakIsJoinedWithAnHourLeftAndOnlyOnALaterDayThanTheLast) {
    // The streak ends at `kMarch1` + 7 days. With 59 minutes left it is refused, with 61 it is
    // joined.
    At(kMarch1 + 7 * kDay - 59 * 60);
    EXPECT_FALSE(Streaks().StartNextEvent()) << "59 minutes left";
    At(kMarch1 + 7 * kDay - 61 * 60);
    ASSERT_EQ(Streaks().StartNextEvent(), streak);
    // The schedule's own start and end are saved, not the moment of joining.
    EXPECT_EQ(kSavedBoostStreak.Of(saved)->startTime, kMarch1);
    EXPECT_EQ(kSavedBoostStreak.Of(saved)->endTime, kMarch1 + 7 * kDay);
    EXPECT_FALSE(Streaks().StartNextEvent()) << "one runs";

    // This one runs until 10 March, so it is still open when the first has ended. It is passed
    // over because it starts on the same day as the streak last joined; the one from 8 March is
    // taken though it stands later in the list.
    const Ptr<BoostStreakEventMessage> sameDay = AddStreak(2, "LD:2027-03-01", 9);
    const Ptr<BoostStreakEventMessage> nextDay = AddStreak(3, "LD:2027-03-08", 7);
    At(kMarch1 + 7 * kDay + 60);
    EXPECT_FALSE(Streaks().ActiveEvent());
    EXPECT_EQ(Streaks().StartNextEvent(), nextDay);
}

TEST_F(BoostStreakManagerTest, TheGateFollowsTheEngine) {
    SetSavedLevel(100);
    EXPECT_FALSE(Streaks().StartNextEvent()) << "classic, level 100";
    SetSavedLevel(101);
    EXPECT_TRUE(Streaks().StartNextEvent()) << "classic, level 101";

    SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
    // Forgets the classic streak joined above; while one runs `StartNextEvent` gives nothing, and
    // the refusals below would prove nothing about the gate.
    kSavedBoostStreak.Of(saved) = nullptr;
    SetSavedLevel(40);
    // On the new engine both wins and level count. Level 40 is high enough, so 30 wins alone cause
    // the refusal; then 31 wins suffice and level 31 alone does, until level 32 opens the gate.
    saved->gamesWonPerRuleset[int(PuzzleConfig::DefaultRuleset())] = 30;
    EXPECT_FALSE(Streaks().StartNextEvent()) << "30 wins";
    saved->gamesWonPerRuleset[int(PuzzleConfig::DefaultRuleset())] = 31;
    SetSavedLevel(31);
    EXPECT_FALSE(Streaks().StartNextEvent()) << "31 wins at level 31";
    SetSavedLevel(32);
    BoostStreakManager::BoostStreakEvents().clear();
    const Ptr<BoostStreakEventMessage> joined = Streaks().StartNextEvent();
    ASSERT_TRUE(joined) << "the new engine's streak runs without a schedule";
    EXPECT_EQ(joined->id, -1);
    At(kMarch1 + 400 * kDay);
    EXPECT_EQ(Streaks().ActiveEvent(), joined) << "and for ever";
}

TEST_F(BoostStreakManagerTest, TheStagesBoostsComeWithACareerLevelsStartAndTheStreakIsInItsSummary) {
    const auto* boosts = Contributions<LevelStartBoosts>::Find("boost streak");
    const auto* summary = Contributions<LevelSummaryFields>::Find("boost streak");
    ASSERT_TRUE(boosts && summary);
    auto puzzle = New<PuzzleMessage>();
    puzzle->level = 120;
    // Fills a new event on each call, so no value is left from an earlier stage.
    const auto summarised = [&] {
        ClientEventData event;
        summary->set(LevelReport(puzzle, LevelOutcome::Loss, {}, 0), event);
        return event.Values();
    };
    EXPECT_TRUE(boosts->given(*puzzle).empty()) << "no streak joined";
    EXPECT_TRUE(summarised().empty());

    ASSERT_EQ(Streaks().StartNextEvent(), streak);
    EXPECT_TRUE(boosts->given(*puzzle).empty()) << "stage 0";
    // Two wins reach stage 2, which gives two boosts; stage 0 gave none although the streak was
    // joined.
    Streaks().AdvanceLevel();
    Streaks().AdvanceLevel();
    EXPECT_EQ(boosts->given(*puzzle), (std::vector<int>{1071, 1072}));
    const std::vector<std::string> values = summarised();
    // Stops the test before the indexes below could run past the end. The streak's fields are the
    // last two, and "1" is the id it was given in `SetUp`.
    ASSERT_EQ(values.size(), 37u);
    EXPECT_EQ(values[35], "1") << "the event";
    EXPECT_EQ(values[36], "2") << "the stage";

    // The streak still stands at stage 2, so the level alone takes the boosts away.
    puzzle->level = 0;
    EXPECT_TRUE(boosts->given(*puzzle).empty()) << "a level outside the career";
}

} // namespace
} // namespace velmora::test
