/*
 * Plays a streak chest through from joining to buying and checks the saved record and the wallet
 * after each step. Asking the manager for the active event is what joins the player, so Joined
 * comes before wins, losses or a purchase. A started level counts as a loss at once, and a win or
 * an early exit takes that loss back, which is why Lose merely starts levels. The clock decides
 * when the week is over and how long the chest can still be bought.
 */
#include "events/streakchest/StreakChest.h"

#include "app/startup/AppHooks.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerWallet.h"
#include "engine/core/Time.h"
#include "events/streakchest/StreakChestManager.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/user/SavedFields.h"
#include "support/PlayerFixture.h"
#include "support/WeekStreakChest.h"

namespace velmora::test {
namespace {

constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC
constexpr int64_t kDay = 86'400;
constexpr int64_t kHour = 3'600;

/// A player at level 45 on 2 March 2027, with a streak chest of a week from 1 March, 12 levels of 100 coins each,
/// 10 losses allowed and a price of 500 gems.
class StreakChestTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        SetSavedLevel(45);
        UserWallet().DebugSetGems(1000);
        // The clock is set before the chest is scheduled, so the first lookup falls on the second
        // day of the week.
        At(kMarch1 + kDay);
        chest = ScheduleWeekStreakChest(5, kMarch1);
    }

    // Moves the server time and the simulated clock together, without skew, so both agree on
    // whether the chest is running or can be bought.
    void At(int64_t now) {
        state->timeSkew = 0;
        state->lastKnownServerTime = now;
        Clock::Simulate(now);
    }

    // The lookup inside the expectation has the side effect of creating the saved record. The
    // reference is valid as long as that record stays in place, so a test that clears the saved
    // field has to call this again.
    UserStreakChestMessage& Joined() {
        EXPECT_EQ(Chests().GetActiveStreakChestEvent(), chest);
        return *kSavedStreakChest.Of(saved);
    }

    // Starting a level without finishing it leaves its loss on the record.
    void Lose(int times) {
        for (int i = 0; i < times; ++i) {
            StreakChest::LevelStarted(*chest);
        }
    }

    // Each round adds a loss and then takes it back while adding a win, so after eleven rounds the
    // losses stand at 0.
    void Win(int times) {
        for (int i = 0; i < times; ++i) {
            StreakChest::LevelStarted(*chest);
            StreakChest::LevelWon(*chest, true);
        }
    }

    static StreakChestManager& Chests() { return StreakChestManager::Instance(); }

    Ptr<StreakChestEventMessage> chest;
};

TEST_F(StreakChestTest, AChestJoinedAtLevel45StartsWithOneWinAndIsFullAtTwelve) {
    UserStreakChestMessage& record = Joined();
    EXPECT_EQ(record.streakWins, 1);
    EXPECT_EQ(record.startLevel, 45);
    // The window closes a day after the week does: 7 + 1 = 8 days from the start.
    EXPECT_EQ(record.purchaseEndTime, kMarch1 + 8 * kDay);
    // Joining already gave one win, so eleven more make the twelve levels of the chest.
    Win(11);
    EXPECT_EQ(record.streakWins, 12);
    EXPECT_EQ(record.streakLosses, 0);
    EXPECT_TRUE(record.completed);
    EXPECT_TRUE(StreakChest::ReadyToRedeem(record, *chest));
    // A further win must not push the count past the last level.
    Win(1);
    EXPECT_EQ(record.streakWins, 12);
}

TEST_F(StreakChestTest, TheTenthLossMakesItReadyAndTheNextStartedLevelEndsTheStreak) {
    UserStreakChestMessage& record = Joined();
    Lose(10);
    EXPECT_TRUE(StreakChest::ReadyToRedeem(record, *chest));
    EXPECT_FALSE(record.completed);
    // Its start counts the eleventh loss, which ends the streak, so the win that follows adds nothing.
    Win(1);
    EXPECT_EQ(record.streakLosses, 11);
    EXPECT_EQ(record.streakWins, 1);
    EXPECT_TRUE(record.completed);
}

TEST_F(StreakChestTest, ALevelLeftEarlyIsNoLossButALowLevelsWinIsNoWin) {
    UserStreakChestMessage& record = Joined();
    StreakChest::LevelStarted(*chest);
    // Leaving early takes back the loss that the start has just counted.
    StreakChest::LevelEarlyExit(*chest);
    EXPECT_EQ(record.streakLosses, 0);
    StreakChest::LevelStarted(*chest);
    StreakChest::LevelWon(*chest, false);
    EXPECT_EQ(record.streakWins, 2);
    EXPECT_EQ(record.streakLosses, 1) << "the loss counted at its start stays";
}

TEST_F(StreakChestTest, AStreakOverEarlyLeavesADayToBuyButNeverLessThanTheEventsEnd) {
    struct Case {
        int64_t over;
        int64_t purchaseEnd;
    };
    // The window ends a day after the streak was found over, or at the week's end if that is
    // later. Over on day 5 gives day 6, so day 7 holds; over six hours before day 7 gives six
    // hours before day 8.
    for (const Case c : {Case{kMarch1 + 5 * kDay, kMarch1 + 7 * kDay},
                         Case{kMarch1 + 7 * kDay - 6 * kHour, kMarch1 + 8 * kDay - 6 * kHour}}) {
        // Clears the record so that each case joins afresh with the full window; the reference
        // from the previous case is no longer valid.
        kSavedStreakChest.Of(saved) = nullptr;
        At(kMarch1 + kDay);
        UserStreakChestMessage& record = Joined();
        Lose(10);
        At(c.over);
        // This query also shortens the window, counting from the moment of the call: the losses
        // were made on day 1, yet the second case ends a day after c.over.
        EXPECT_TRUE(StreakChest::IsActive(record, *chest));
        EXPECT_EQ(record.purchaseEndTime, c.purchaseEnd);
        At(c.over + 2 * kHour);
        // Two hours later a fresh reckoning would give a later end in the second case, so the
        // earlier one must be kept.
        StreakChest::IsActive(record, *chest);
        EXPECT_EQ(record.purchaseEndTime, c.purchaseEnd) << "the window never grows";
    }
}

TEST_F(StreakChestTest, BuyingPaysEveryLevelReachedOnce) {
    UserStreakChestMessage& record = Joined();
    // One win from joining and four more make five levels at 100 coins each, hence the 500 below.
    Win(4);
    StreakChest::Redeem(*chest);
    EXPECT_EQ(UserWallet().Gems(), 1000) << "not ready yet";
    // One second after the week ends the chest is ready with its streak unfinished, and the day
    // for buying has begun.
    At(kMarch1 + 7 * kDay + 1);
    const int coins = UserWallet().Coins();
    StreakChest::Redeem(*chest);
    EXPECT_EQ(UserWallet().Coins() - coins, 500);
    EXPECT_EQ(UserWallet().Gems(), 1000 - StreakChest::GemCost(*chest));
    EXPECT_TRUE(record.purchased);
    EXPECT_EQ(record.lifetimePurchases, 1);
    // The second purchase changes nothing, although the buying window is still open.
    StreakChest::Redeem(*chest);
    EXPECT_EQ(UserWallet().Coins() - coins, 500);
    EXPECT_FALSE(Chests().GetActiveStreakChestEvent()) << "a bought chest is closed, and joined once";
}

TEST_F(StreakChestTest, TooFewGemsBuyNothing) {
    Joined();
    Lose(10);
    // The chest is ready after ten losses, so the missing gems are the one thing that stops the
    // purchase.
    UserWallet().DebugSetGems(StreakChest::GemCost(*chest) - 2);
    StreakChest::Redeem(*chest);
    EXPECT_FALSE(kSavedStreakChest.Of(saved)->purchased);
}

} // namespace
} // namespace velmora::test
