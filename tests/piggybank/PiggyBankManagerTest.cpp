/*
 * Follows a persistent piggy bank through its life: it starts at a level, fills with wins, stops
 * at its capacity, is redeemed and gives way to the next. Looking up the active bank is also what
 * starts one, so the tests set the level, revenue and last purchase time before calling Bank. The
 * event message holds the limits, while the player's own record holds the gems and counters that
 * the checks read.
 */
#include "piggybank/PiggyBankManager.h"

#include "config/player/PlayerPurchases.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/piggybank/PiggyBankMessages.h"
#include "messages/user/SavedFields.h"
#include "services/time/TimeUtils.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kDay = 86400;

// A win is worth 25 plus the moves, and the multiplier applies to the sum: 2 * (25 + 7) = 64, not
// 2 * 25 + 7.
TEST(PiggyBankManager, AWinAddsTheRoundedMovesAndAWinsWorth) {
    EXPECT_EQ(PiggyBankManager::GemsForWin(1, 5), 30);
    EXPECT_EQ(PiggyBankManager::GemsForWin(3, 0), 75);
    EXPECT_EQ(PiggyBankManager::GemsForWin(2, 7), 64);
    EXPECT_EQ(PiggyBankManager::GemsForWin(1.5f, 0), 38); // 37.5, to the even neighbour
    EXPECT_EQ(PiggyBankManager::GemsForWin(2.5f, 0), 62); // 62.5, likewise
}

class PiggyBankTest : public GameFixture {
protected:
    static PiggyBankManager& Manager() { return PiggyBankManager::Instance(); }

    static Ptr<PiggyBankEventMessage> Bank() { return Manager().GetActivePiggyBankEvent(PiggyBankType::Persistent); }

    /// The running bank and its record, for a player at the piggy bank's level.
    static std::pair<Ptr<PiggyBankEventMessage>, Ptr<UserPiggyBankMessage>> Started() {
        // The level has to be set first, because the lookup on the next line creates the record.
        SetSavedLevel(PiggyBankManager::kMinLevel);
        const Ptr<PiggyBankEventMessage> bank = Bank();
        // Without a bank both halves are null, so callers assert on both before using them.
        return {bank, bank ? PiggyBankManager::UserPiggyBank(*bank) : nullptr};
    }

    // The saved state may have no user config yet, so one is made before the revenue is written.
    static void SetRevenue(int revenue) {
        if (!App::State()->userConfig) {
            App::State()->userConfig = New<UserConfigMessage>();
        }
        App::State()->userConfig->totalRevenue = revenue;
    }
};

TEST_F(PiggyBankTest, TheFirstBankStartsAtLevel26AndIsTheSameOnEveryLookup) {
    // One level short: the lookup gives nothing and leaves no record behind in the save.
    SetSavedLevel(25);
    EXPECT_EQ(Bank(), nullptr);
    EXPECT_TRUE(kSavedPiggyBanks.Of(Saved()).empty());

    const auto [bank, record] = Started();
    ASSERT_TRUE(bank && record);
    EXPECT_EQ(bank->id, 1);
    EXPECT_EQ(PiggyBankManager::MinGems(*bank), 400);
    EXPECT_EQ(PiggyBankManager::MaxGems(*bank), 600);
    EXPECT_EQ(record->piggyBankCounter, 1);
    EXPECT_EQ(record->startLevel, 26);
    EXPECT_TRUE(record->active);
    EXPECT_EQ(record->gems, 0);
    // Looking again returns the same objects instead of starting a second bank.
    EXPECT_EQ(Bank(), bank);
    EXPECT_EQ(PiggyBankManager::UserPiggyBank(*bank), record);
    EXPECT_TRUE(Manager().CompletedPiggyBanks.empty());
}

TEST_F(PiggyBankTest, WinsFillTheBankUpToItsCapacityAndSayHowItMoved) {
    const auto [bank, record] = Started();
    ASSERT_TRUE(bank && record);
    using enum PiggyBankTransitionState;
    struct Step {
        int startGems;
        int offered;
        int gems;
        int recent;
        int levelsWon;
        PiggyBankTransitionState state;
    };
    // The limits are 400 and 600. From 380, 30 gems cross the minimum; from 590 only 10 of the 30
    // fit. At 600 nothing is added and the win isn't counted, so levelsWon stays at 5.
    const Step kSteps[] = {
        {0, 30, 30, 30, 1, FirstAdd},    {30, 30, 60, 30, 2, UnderMin},   {380, 30, 410, 30, 3, ReachMin},
        {410, 30, 440, 30, 4, AboveMin}, {590, 30, 600, 10, 5, ReachMax}, {600, 30, 600, 0, 5, AtMax},
    };
    for (const Step& step : kSteps) {
        // Gems are set afresh for each step, but levelsWon carries over, so the order of the steps
        // matters.
        record->gems = step.startGems;
        PiggyBankManager::AddGems(*bank, step.offered);
        EXPECT_EQ(record->gems, step.gems) << step.startGems;
        EXPECT_EQ(record->recentGemsWon, step.recent) << step.startGems;
        EXPECT_EQ(record->levelsWon, step.levelsWon) << step.startGems;
        EXPECT_EQ(PiggyBankManager::TransitionState(*bank, *record), step.state) << step.startGems;
    }
    EXPECT_TRUE(PiggyBankManager::IsFull(*record));
}

TEST_F(PiggyBankTest, LevelsSkippedByTheDebugToolsFillTheBankAsWinsWouldAndOnlyWithTheEventsAdvancing) {
    const auto [bank, record] = Started();
    ASSERT_TRUE(bank && record);
    // A skipped level counts as a win with no moves left over, which makes it 25 times the bank's
    // multiplier.
    const int perLevel = static_cast<int>(25 * bank->rewardsMultiplier);
    DebugLevels::SetLevel(PiggyBankManager::kMinLevel + 2, false, false, true);
    EXPECT_EQ(record->gems, 0) << "rewards alone leave the events where they are";
    // The level already stands at two above the minimum, so going to five above adds three wins
    // and not five.
    DebugLevels::SetLevel(PiggyBankManager::kMinLevel + 5, true, false, true);
    EXPECT_EQ(record->gems, 3 * perLevel);
    EXPECT_EQ(PlayerLevel(), PiggyBankManager::kMinLevel + 5);
}

TEST_F(PiggyBankTest, EveryGemOfferedCountsAndTheFillUpTimeIsSetOnce) {
    const auto [bank, record] = Started();
    ASSERT_TRUE(bank && record);
    record->gems = 590;
    PiggyBankManager::AddGems(*bank, 30);
    // Only 10 gems fit, but all 30 offered count. The total starts from the 590 already held,
    // although the test set only gems: 590 + 30 = 620.
    EXPECT_EQ(record->allGems, 620);
    const int fillUpTime = record->fillUpTime;
    EXPECT_EQ(fillUpTime, int(TimeUtils::LastKnownServerTimeNow()));
    // Moved back five seconds so that a second stamp would show; the offer to the full bank must
    // leave it alone.
    record->fillUpTime = fillUpTime - 5;
    PiggyBankManager::AddGems(*bank, 30);
    EXPECT_EQ(record->allGems, 650);
    EXPECT_EQ(record->fillUpTime, fillUpTime - 5);

    // An offer of nothing or less must not change the total, so a negative one can't lower it.
    for (const int ignored : {0, -30}) {
        PiggyBankManager::AddGems(*bank, ignored);
        EXPECT_EQ(record->allGems, 650) << ignored;
    }
}

TEST_F(PiggyBankTest, ABankHoldingMoreThanItsCapacityTakesNothingAndLosesNothing) {
    const auto [bank, record] = Started();
    ASSERT_TRUE(bank && record);
    // 100 above capacity. Room worked out as 600 - 700 would be -100, and adding that would take
    // gems away.
    record->gems = 700;
    PiggyBankManager::AddGems(*bank, 30);
    EXPECT_EQ(record->gems, 700);
    EXPECT_EQ(record->recentGemsWon, 0);
    EXPECT_EQ(record->levelsWon, 0);
}

TEST_F(PiggyBankTest, ARedeemedBankIsFollowedByAnEmptyOneUnlessABigSpenderBoughtWithinAWeek) {
    const auto [bank, record] = Started();
    ASSERT_TRUE(bank && record);
    record->gems = 450;
    PiggyBankManager::Redeem(*bank);
    EXPECT_TRUE(record->purchased);
    EXPECT_FALSE(record->active);
    // The record still exists, but once redeemed it is no longer found as the bank's current one.
    EXPECT_EQ(PiggyBankManager::UserPiggyBank(*bank), nullptr);

    // With revenue of 400 a purchase three days ago holds back the next bank. With 399, even a
    // purchase made just now does not.
    SetRevenue(400);
    UserPurchases().SetLastPurchaseTime(int(TimeUtils::ServerTimeNow()) - 3 * kDay);
    EXPECT_EQ(Bank(), nullptr);
    SetRevenue(399);
    UserPurchases().SetLastPurchaseTime(int(TimeUtils::ServerTimeNow()));
    const Ptr<PiggyBankEventMessage> small = Bank();
    ASSERT_NE(small, nullptr);
    PiggyBankManager::Redeem(*small);

    SetRevenue(400);
    // One second past seven days, so the wait is over for the big spender too.
    UserPurchases().SetLastPurchaseTime(int(TimeUtils::ServerTimeNow()) - 7 * kDay - 1);
    const Ptr<PiggyBankEventMessage> next = Bank();
    // The event is the same object as the first time; what is new is the player's record.
    ASSERT_EQ(next, bank);
    const Ptr<UserPiggyBankMessage> fresh = PiggyBankManager::UserPiggyBank(*next);
    ASSERT_NE(fresh, nullptr);
    // Third after the first bank and the one redeemed above; the lookup that returned nothing used
    // up no number.
    EXPECT_EQ(fresh->piggyBankCounter, 3);
    EXPECT_EQ(fresh->gems, 0);
    EXPECT_TRUE(fresh->active);
    ASSERT_EQ(Manager().CompletedPiggyBanks.size(), 2u);
    // Redeemed banks are kept in order, the first one still with its 450 gems.
    EXPECT_EQ(Manager().CompletedPiggyBanks[0], record);
    EXPECT_EQ(Manager().CompletedPiggyBanks[0]->gems, 450);
}

} // namespace
} // namespace velmora::test
