/*
 * Drives the survival streak's manager without its screens, from matching through wins and losses
 * to the cooldown and the share of the prize. Each test moves a simulated clock with At, reports
 * levels through HandleGameEnd, and reads the outcome from the saved streak, the manager's answers
 * and the tracked events. Some tests write to the saved streak directly to reach a state without
 * playing up to it. Matching is done on the device here, which lets a start be answered within the
 * call.
 */
#include "events/survivalstreak/SurvivalStreakManager.h"

#include "app/startup/AppHooks.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "events/survivalstreak/SurvivalStreakExtensions.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "messages/user/SavedFields.h"
#include "messages/user/UserFlags.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC
constexpr int64_t kNoon = kMarch1 + 12 * 3600;

/// A player at level 65 at noon on 1 March 2027, with the day's survival streak scheduled, matched on the device.
class SurvivalStreakManagerTest : public PlayerFixture {
protected:
    // The relaunch comes first, since everything after it belongs to the game it starts. The zone
    // is set before the event is made because its day is a local date: in UTC it runs from kMarch1
    // to the next midnight, with noon in the middle.
    void SetUp() override {
        LaunchOptions options = DefaultOptions();
        options.settings = {{"ENABLE_SURVIVAL_STREAK_API", "0"}};
        RestartWith(options);
        InstallAppHooks();
        Clock::SetTimeZone("UTC");
        At(kNoon);
        SetSavedLevel(SurvivalStreakManager::kMinLevel);
        // A phone player of today's portrait layout, in which the event is open.
        SetSavedFlag(UserFlags::PortraitModeEnabled, true);
        SurvivalStreakManager::SurvivalStreakEvents() = {Scheduled(40, "exp_reward1")};
    }

    // With the skew at zero and the server's last time equal to the simulated clock, the manager
    // gets the same answer whichever of them it reads.
    static void At(int64_t now) {
        App::State()->timeSkew = 0;
        App::State()->lastKnownServerTime = now;
        Clock::Simulate(now);
        // A new frame, as the game would have passed one, so that no answer of the last is remembered.
        StepFrames();
    }

    // Goes through the manager's own processing of a schedule entry, so the pool and the rounds
    // are what the game would derive. The event is only returned; a test that wants it active has
    // to put it in the manager's list.
    static Ptr<SurvivalStreakEventMessage> Scheduled(int id, const std::string& experiment,
                                                     const std::string& day = "LD:2027-03-01") {
        EventSchedulerMessage entry;
        entry.id = id;
        entry.localStartDate = day;
        entry.localDays = 1;
        entry.experiment = experiment;
        return SurvivalStreakManager::ProcessSurvivalStreakEvent(entry);
    }

    static SurvivalStreakManager& Manager() { return SurvivalStreakManager::Instance(); }

    // The optional tells a start that was refused from one that was never answered. The callback
    // writes to a local variable, so it must be called before this returns, which the match on the
    // device does.
    static bool Start() {
        std::optional<bool> started;
        Manager().StartStreak([&started](bool success) { started = success; });
        EXPECT_TRUE(started.has_value()) << "the device's match answers at once";
        return started.value_or(false);
    }

    // Hands out the live saved record, so what a test writes through it is what the manager reads
    // next.
    const Ptr<UserSurvivalStreakEventMessage>& Streak() const { return kSavedSurvivalStreak.Of(saved); }
};

TEST_F(SurvivalStreakManagerTest, AStartMatchesThePlayerAndSevenWinsEndTheStreakWon) {
    ASSERT_TRUE(Manager().CanStartStreak());
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Streak());
    EXPECT_EQ(Streak()->id, 40);
    EXPECT_EQ(Streak()->endTime, kNoon + SurvivalStreakManager::kStreakDuration);
    // The other players only: with the player's own place they make the hundred that TotalUsers
    // gives.
    EXPECT_EQ(Streak()->players.size(), 99u);
    ASSERT_EQ(Streak()->playersRemaining.size(), 7u);
    EXPECT_TRUE(std::ranges::is_sorted(Streak()->playersRemaining, std::greater<>())) << "fewer survive each round";
    EXPECT_EQ(std::tuple(Streak()->streaksStarted, Streak()->lifetimeStarts, Streak()->startingLevel),
              std::tuple(1, 1, 65));
    EXPECT_TRUE(Manager().InStreak());
    EXPECT_FALSE(Manager().CanStartStreak()) << "one streak at a time";

    for (int round = 1; round <= 7; ++round) {
        // Wins come ten minutes apart, so the seventh falls at noon plus 4,200 seconds. That is
        // well before the planned end, which makes the early end below visible.
        At(kNoon + round * 600);
        Manager().HandleGameEnd(true);
    }
    EXPECT_EQ(Streak()->wins, 7);
    EXPECT_EQ(Streak()->endTime, kNoon + 7 * 600) << "the seventh win ends the streak at once";
    EXPECT_FALSE(Manager().InStreak());
    EXPECT_TRUE(Manager().NeedsToSeeDialog());
    EXPECT_FALSE(Manager().CanStartStreak()) << "a won event is not played again";
    // One entry for the start and one for each of the seven levels.
    EXPECT_EQ(Events("survival_streak").size(), 8u);
    EXPECT_TRUE(Events("survival_streak").front().starts_with("d1=start d2=40 d3=1 d4=exp_reward1 d5=1 d6=7"));
}

TEST_F(SurvivalStreakManagerTest, ALossOnTheFirstLevelEndsTheStreakAndTheCooldownHoldsTheNextForHalfAnHour) {
    ASSERT_TRUE(Start());
    At(kNoon + 60);
    Manager().HandleGameEnd(false);
    EXPECT_EQ(Streak()->wins, 0);
    EXPECT_EQ(Streak()->endTime, kNoon + 60);
    EXPECT_FALSE(Manager().InStreak());
    EXPECT_TRUE(Manager().InCooldown());
    EXPECT_FALSE(Manager().CanStartStreak());
    // The half hour runs from the loss at noon plus 60, not from the start of the streak.
    EXPECT_EQ(Manager().CooldownTimeRemaining(), 1800);
    const std::string lost = Events("survival_streak").back();
    EXPECT_TRUE(lost.starts_with("d1=level_lose")) << lost;
    EXPECT_NE(lost.find(Concat("d12=", Streak()->playersRemaining.front())), std::string::npos)
        << "with no win the first round's survivors are reported: " << lost;

    // Both sides of the edge: 1,799 seconds after the loss the player still waits, and at 1,800 a
    // start is allowed.
    At(kNoon + 60 + 1799);
    EXPECT_FALSE(Manager().CanStartStreak());
    At(kNoon + 60 + 1800);
    EXPECT_TRUE(Manager().CanStartStreak());
    ASSERT_TRUE(Start());
    // A second start on the same event raises both counts.
    EXPECT_EQ(std::pair(Streak()->streaksStarted, Streak()->lifetimeStarts), std::pair(2, 2));
}

TEST_F(SurvivalStreakManagerTest, TheEventOpensAtLevel65ForTheFirstRunningEventOfThePlayersPool) {
    // Event 30 ended at midnight and 41 belongs to the other pool, so 40 is the first in the list
    // that fits although it stands third.
    SurvivalStreakManager::SurvivalStreakEvents() = {Scheduled(30, "exp_reward1", "LD:2027-02-28"),
                                                     Scheduled(41, "exp_reward2"), Scheduled(40, "exp_reward1"),
                                                     Scheduled(42, "")};
    SetSavedLevel(64);
    // The clock moves on after each change of level, because an answer already given within a
    // frame may be remembered for the rest of it.
    At(kNoon + 1);
    EXPECT_FALSE(Manager().ActiveEvent());
    SetSavedLevel(65);
    At(kNoon + 2);
    ASSERT_TRUE(Manager().ActiveEvent());
    EXPECT_EQ(Manager().ActiveEvent()->id, 40) << "yesterday's has ended and the second pool is another player's";
}

TEST_F(SurvivalStreakManagerTest, AWonAndRewardedEventIsNoLongerThePlayersForTheRestOfItsDay) {
    ASSERT_TRUE(Start());
    // A streak won, ended and with its end seen, written by hand. The clock is then set five
    // seconds past the end, so that it lies in the past.
    Streak()->wins = 7;
    Streak()->endTime = kNoon;
    Streak()->endDialogSeen = true;
    At(kNoon + 5);
    EXPECT_FALSE(Manager().ActiveEvent());
    EXPECT_FALSE(Manager().CanStartStreak());
}

TEST_F(SurvivalStreakManagerTest, AnEndedStreakStaysThePlayersEventAfterItsDayUntilItsEndIsSeen) {
    ASSERT_TRUE(Start());
    At(kNoon + 600);
    Manager().HandleGameEnd(false);
    // One in the morning of 2 March: the day of the event is over, yet the loss has not been
    // shown. ActiveEvent keeps the event for that, while EventActive already says that it no
    // longer runs.
    At(kMarch1 + 86'400 + 3600);
    ASSERT_TRUE(Manager().ActiveEvent());
    EXPECT_FALSE(Manager().EventActive());
    EXPECT_TRUE(Manager().NeedsToSeeDialog());
    Streak()->endDialogSeen = true;
    At(kMarch1 + 86'400 + 3601);
    EXPECT_FALSE(Manager().ActiveEvent());
}

TEST_F(SurvivalStreakManagerTest, TheSurvivorsShareThePoolRoundedHalfToEven) {
    ASSERT_TRUE(Start());
    struct Case {
        int item;
        int pool;
        int survivors;
        int share;
    };
    // The backend ends the list with the player among the survivors; a last count of none shares among one.
    for (const Case& c : {Case{1300, 1000, 3, 333},
                          {1300, 1000, 4, 250},
                          {1300, 1000, 6, 167},
                          {1301, 100'000, 7, 14'286},
                          {1300, 1000, 0, 1000}}) {
        SurvivalStreakManager::SurvivalStreakEvents().front()->reward = New<RewardItemMessage>(c.item, c.pool);
        // The last entry is the number left after the final round, and it alone sets the share.
        Streak()->playersRemaining.back() = c.survivors;
        const Ptr<RewardItemMessage> share = Manager().GetIndividualReward();
        ASSERT_TRUE(share);
        EXPECT_EQ(std::pair(share->id, share->quantity), std::pair(c.item, c.share)) << c.survivors;
    }
    // Without any counts there is nothing to divide by, and the result is null rather than the
    // whole pool.
    Streak()->playersRemaining.clear();
    EXPECT_FALSE(Manager().GetIndividualReward());
}

TEST_F(SurvivalStreakManagerTest, ThePoolIsGemsUnlessThePlayersExperimentIsTheFirstReward) {
    EXPECT_EQ(Scheduled(1, "exp_reward1")->Reward()->id, RewardItemMessage::CoinItemId);
    EXPECT_EQ(Scheduled(1, "exp_reward2")->Reward()->id, RewardItemMessage::GemItemId);
    EXPECT_EQ(Scheduled(1, "")->Reward()->quantity, 1000);
    EXPECT_EQ(std::tuple(Scheduled(1, "")->TotalUsers(), Scheduled(1, "")->Levels()), std::tuple(100, 7));
    // Finding the prefix at position 0 is a test for how the path starts; what follows it is left
    // open. The fixture's event has a pool of coins, hence the coins background.
    EXPECT_EQ(Manager().GetCurrentGameBackgroundTexturePath().rfind(
                  "eventArt/survivalstreak/survivalstreak_puzzle_bg_coins", 0),
              0u);
}

TEST_F(SurvivalStreakManagerTest, TheHomeShowsTheIntroOnceAndThenTheStreakWhenItHasNews) {
    EXPECT_FALSE(Manager().ShowDialogIfNeeded(true)) << "the player has no streak yet: the icon's tutorial comes first";
    ASSERT_TRUE(Start());
    UserTutorials().Complete(Tutorials::SurvivalStreakHUDIcon);
    EXPECT_FALSE(Manager().ShowDialogIfNeeded(false));
    EXPECT_TRUE(Manager().ShowDialogIfNeeded(true)) << "the intro of a new event";
    // Marks event 40's intro as seen, which takes away the only reason the home had to show
    // anything.
    Manager().State()->lastIntroEventId = 40;
    EXPECT_FALSE(Manager().ShowDialogIfNeeded(true));
    // Now one win stands against none seen, and that difference is the news the home shows.
    Manager().HandleGameEnd(true);
    EXPECT_TRUE(Manager().ShowDialogIfNeeded(true)) << "a win not yet seen";
}

} // namespace
} // namespace velmora::test
