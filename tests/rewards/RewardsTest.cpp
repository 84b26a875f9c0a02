/*
 * Checks what AwardUser credits, reports and stores in the history, and that the amounts shown on
 * meters agree with it. The grant tests run on a player fixture and read the wallet, the events
 * and the saved history after each grant. The last two tests need no player: one merges a list of
 * rewards, the other drives the shared queue of pending rewards.
 */
#include "rewards/Rewards.h"
#include "config/player/PlayerWallet.h"
#include "hud/RewardsQueue.h"
#include "messages/user/UserStateMessage.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

using RewardsTest = PlayerFixture;

Ptr<RewardItemMessage> Item(int id, int quantity, int64_t diyItemId = 0) {
    return New<RewardItemMessage>(id, quantity, diyItemId);
}

TEST_F(RewardsTest, AGrantCreditsWhatItCanAndReportsOnce) {
    // Items 1301 and 1306 both count as coins, 500 + 100 = 600. Item 4242 has quantity 0, so the
    // JSON list in d6 leaves it out, while the pairs from d7 on still name it. Those pairs cover
    // the first four items only.
    AwardUser({Item(1301, 500), Item(1306, 100), Item(1302, 9), Item(4242, 0), Item(1300, 5)}, "Chest");
    EXPECT_EQ(std::pair(UserWallet().Coins(), UserWallet().Gems()), std::pair(600, 5));
    EXPECT_EQ(
        Events("awardUser"),
        std::vector<std::string>{R"(d2=Chest d3=5 d4=600 d5=0 d6=[{"id":1301,"quantity":500},)"
                                 R"({"id":1306,"quantity":100},{"id":1302,"quantity":9},{"id":1300,"quantity":5}])"
                                 " d7=1301 d8=500 d9=1306 d10=100 d11=1302 d12=9 d13=4242 d14=0"});
}

TEST_F(RewardsTest, TheNewGemEconomyRescalesEachItemOnce) {
    Join(Experiment809_NewGemEconomy::Instance(), 2);
    saved->coins = saved->freeGems = 0;
    const auto adjusted = Item(1300, 7);
    // The flag marks an amount as already rescaled. The plain 5 gems become 50 and these 7 stay 7,
    // which makes 57.
    adjusted->IsNGEAdjusted = true;
    AwardUser({Item(1300, 5), adjusted, Item(1301, 1200)}, "Chest");
    EXPECT_EQ(std::pair(UserWallet().Coins(), UserWallet().Gems()), std::pair(2, 57));
    // The history holds the rescaled amount, 50, not the 5 that was handed in.
    EXPECT_EQ(saved->recentRewards.back()->rewards.front()->quantity, 50);
}

// The meters of the matches and the sweepstakes showed the raw amounts, "500" coins for a grant of one.
TEST_F(RewardsTest, AMetersAmountIsWhatTheGrantCreditsUnderTheNewEconomy) {
    Join(Experiment809_NewGemEconomy::Instance(), 2);
    saved->coins = saved->freeGems = 0;
    const auto coins = Item(1301, 1200);
    const auto gems = Item(1300, 5);
    const auto boosts = Item(1302, 9);
    // The texts are taken before the grant, from the same item objects that AwardUser then
    // receives. As the wallet starts at zero, its totals afterwards are exactly the credited
    // amounts.
    const std::vector<std::string> shown{MeterQuantityText(*coins), MeterQuantityText(*gems),
                                         MeterQuantityText(*boosts)};
    AwardUser({coins, gems}, "Chest");
    EXPECT_EQ(shown, (std::vector<std::string>{std::to_string(UserWallet().Coins()),
                                               std::to_string(UserWallet().Gems()), "9"}));
}

TEST_F(RewardsTest, TheHistoryKeepsAHundredGrantsForAWeek) {
    // This makes 101 grants, one more than the history holds, so "grant0" drops out and "grant1"
    // becomes the oldest.
    for (int i = 0; i <= 100; ++i) {
        state->lastKnownServerTime = i;
        AwardUser(Item(1301, 1), Concat("grant", i));
    }
    EXPECT_EQ(saved->recentRewards.front()->category, "grant1");
    // A week is 604,800 seconds. At this time the grant made at 99 is exactly a week old and goes,
    // while the one made at 100 is a second younger and stays beside "late".
    state->lastKnownServerTime = 604'800 + 99;
    AwardUser(Item(1301, 1), "late");
    EXPECT_EQ(saved->recentRewards.size(), 2u);
}

TEST(Rewards, GroupingMergesCopiesAndLeavesFurnitureOut) {
    const auto first = Item(1300, 5);
    const auto groups = GroupRewards({first, Item(1110, 1), Item(1300, 10), Item(1110, 1, 2901)});
    ASSERT_EQ(groups.size(), 2u);
    // The gems merge to 5 + 10 = 15 in an object of their own, as the first item still reads 5.
    // The 1110 with a diyItemId gets no group and is not added to the other, whose quantity stays
    // 1.
    EXPECT_EQ(std::tuple(groups[0]->quantity, groups[1]->quantity, first->quantity), std::tuple(15, 1, 5));
}

TEST(RewardsQueue, EachKindKeepsItsOwnTotal) {
    RewardsQueue& queue = RewardsQueue::Instance();
    // The negative amount adds nothing: 5 + 7 = 12, not 9.
    for (int amount : {5, -3, 7}) {
        queue.QueueGems(amount);
    }
    queue.QueueSeasonPassPoints(10);
    queue.ClearSeasonPassPoints();
    EXPECT_EQ(std::pair(queue.TotalQueuedGems(), queue.TotalQueuedSeasonPassPoints()), std::pair(12, 0));
    // The queue is a single shared instance, so emptying it also keeps these gems out of later
    // tests.
    queue.ConsumeAllDoobers();
    EXPECT_EQ(queue.TotalQueuedGems(), 0);
}

} // namespace
} // namespace velmora::test
