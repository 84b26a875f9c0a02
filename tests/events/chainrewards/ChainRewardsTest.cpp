/*
 * Takes a chain of rewards through its manager without opening the dialog: starting it, buying and
 * claiming nodes, ending it and choosing its track. The saved record is the shared state: its
 * index and paidIndexes count on over repeated passes, while the place in the track is the index
 * modulo 27. A credited order marks a node of the running chain as paid, and a separate claim
 * grants it. The track depends on saved flags, so the manager is reset after they change.
 */
#include "config/player/PlayerWallet.h"
#include "events/chainrewards/ChainRewardsGates.h"
#include "events/chainrewards/ChainRewardsManager.h"

#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/Tutorials.h"
#include "events/chainrewards/ChainRewardsTrack.h"
#include "events/chainrewards/ChainRewardsView.h"
#include "game/levels/PuzzleItems.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/events/ChainRewardsMessages.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"
#include "store/LoggedInFixture.h"
#include "store/OrderCredits.h"
#include "store/StoreProduct.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kTrack = 27;
constexpr int kFirstPaid = 3;
constexpr int64_t kTwoDays = 172800;

class ChainRewardsTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        SetSavedLevel(ChainRewardsManager::kMinLevel);
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, false);
        // The manager is a singleton that outlives each test, and its track follows the flag
        // above, so the reset comes after the flag is set.
        Chain().Reset();
        App::State()->userConfig->chainRewardsEnabledMode = 2;
    }

    static ChainRewardsManager& Chain() { return ChainRewardsManager::Instance(); }
    static Ptr<UserChainRewardsEventMessage> Record() { return kSavedChainRewards.Of(Saved()); }
    static void Pass(int64_t seconds) { Clock::Simulate(Clock::UnixSeconds() + seconds); }
    static std::vector<std::pair<int, int>> Items(const ChainRewardsNodeMessage& node) {
        std::vector<std::pair<int, int>> items;
        for (const auto& reward : node.rewards) {
            items.emplace_back(reward->id, reward->quantity);
        }
        return items;
    }
    /// Claims the current node, free or bought, as a tap in the dialog does.
    static void Claim() {
        const Ptr<UserChainRewardsEventMessage> record = Record();
        // The index may lie past the end of the track, so it is wrapped before the lookup: index
        // 30 claims the node at place 3.
        const Ptr<ChainRewardsNodeMessage> node = Chain().Rewards()[size_t(record->index % kTrack)];
        ASSERT_TRUE(Chain().AwardRewards(*record, *node));
    }
    static bool Buy(const std::string& productId, const std::string& orderId) {
        const Ptr<StoreProduct> product = App::Store().GetProduct(productId);
        return product && OrderCredits::Credit({.product = *product, .orderId = orderId});
    }
    static std::string PaidProduct(int place) { return Chain().Rewards()[size_t(place)]->productId; }
};

TEST_F(ChainRewardsTest, TheServersModeStartsChainsKeepsThemOrSwitchesThemOff) {
    struct Case {
        std::optional<int> mode;
        bool enabled;
        bool starts;
    };
    for (const Case c :
         {Case{std::nullopt, true, true}, Case{2, true, true}, Case{1, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(c.mode ? Concat("mode ", *c.mode) : std::string("no configuration"));
        // A chain left running by the case before would make the next start return false, whatever
        // the mode.
        kSavedChainRewards.Of(Saved()) = nullptr;
        // This pointer keeps the configuration alive while the state holds none, so that it can be
        // put back after the checks.
        const Ptr<UserConfigMessage> config = App::State()->userConfig;
        if (c.mode) {
            config->chainRewardsEnabledMode = *c.mode;
        } else {
            App::State()->userConfig = nullptr;
        }
        EXPECT_EQ(ChainRewardsGates::IsChainRewards(), c.enabled);
        EXPECT_EQ(Chain().StartNextEventIfNeeded(), c.starts);
        App::State()->userConfig = config;
    }
    SetSavedLevel(ChainRewardsManager::kMinLevel - 1);
    EXPECT_FALSE(ChainRewardsGates::IsChainRewards()) << "below its level";
    SetSavedLevel(ChainRewardsManager::kMinLevel);
    App::State()->userConfig->chainRewardsEnabledMode = 2;
    ASSERT_TRUE(Chain().StartNextEventIfNeeded());
    App::State()->userConfig->chainRewardsEnabledMode = 1;
    EXPECT_EQ(Chain().UserEvent(), Record()) << "a running chain stays in mode 1";
}

TEST_F(ChainRewardsTest, AChainTakesTheLocalDayItStartedOnAndTheNextWaitsForTheServerToSeeItsEnd) {
    ASSERT_TRUE(Chain().StartNextEventIfNeeded());
    const Ptr<UserChainRewardsEventMessage> first = Record();
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->startTime, TimeUtils::LocalPreviousServerMidnightTime());
    EXPECT_EQ(first->endTime, first->startTime + kTwoDays);
    EXPECT_EQ(first->version, 2);
    EXPECT_FALSE(Chain().StartNextEventIfNeeded()) << "while it runs";

    // This is one second past the end by the simulated clock, while lastKnownServerTime still
    // dates from before it. Completion follows the clock, but a new start also needs the server's
    // time.
    Pass(first->endTime - TimeUtils::ServerTimeNow() + 1);
    EXPECT_TRUE(ChainRewardsManager::HasBeenCompleted(*first));
    EXPECT_FALSE(Chain().StartNextEventIfNeeded()) << "the server has not yet seen the end";
    App::State()->lastKnownServerTime = TimeUtils::ServerTimeNow();
    ASSERT_TRUE(Chain().StartNextEventIfNeeded());
    EXPECT_EQ(Record()->id, 2);
}

TEST_F(ChainRewardsTest, NodesAreClaimedInTurnABoughtNodeCountsForItsPassAndTheTrackComesRound) {
    ASSERT_TRUE(Chain().StartNextEventIfNeeded());
    Claim();
    EXPECT_TRUE(Buy(PaidProduct(kFirstPaid), "GPA.chain-1")) << "bought early, from node 1";
    EXPECT_EQ(Record()->paidIndexes, std::vector<int>{kFirstPaid}) << "the next node of that product is marked";
    EXPECT_EQ(Record()->index, 1) << "and nothing is granted yet";

    const int gems = UserWallet().Gems();
    // In this first pass the index stays below 27 and serves as the place without wrapping. Node 3
    // is already paid and is not bought again. Each order has its own id, since a repeated one is
    // refused.
    while (Record()->index < kTrack) {
        const int place = Record()->index;
        if (!Chain().Rewards()[size_t(place)]->productId.empty() &&
            std::ranges::find(Record()->paidIndexes, place) == Record()->paidIndexes.end()) {
            ASSERT_TRUE(Buy(PaidProduct(place), Concat("GPA.chain-", place)));
        }
        Claim();
    }
    EXPECT_GT(UserWallet().Gems(), gems);
    EXPECT_EQ(Record()->index, kTrack);
    EXPECT_EQ(Chain().Index(), 0) << "node 0 again after node 26";

    // The index stands at 27, so the next node with this product is 27 + 3 = 30.
    ASSERT_TRUE(Buy(PaidProduct(kFirstPaid), "GPA.chain-again"));
    EXPECT_EQ(Record()->paidIndexes.back(), kTrack + kFirstPaid) << "bought for the second pass, not the first";
    EXPECT_FALSE(Buy(PaidProduct(kFirstPaid), "GPA.chain-again")) << "an order is credited once";
}

// No chain is started here, so there is no record to mark as paid, and the 500 gems reach the
// wallet from the credit itself, without a claim.
TEST_F(ChainRewardsTest, AnOrderWithNoNodeLeftToTakeItGivesWhatTheNodeWould) {
    const int gems = UserWallet().Gems();
    ASSERT_TRUE(Buy(PaidProduct(kFirstPaid), "GPA.chain-orphan")) << "no chain at all";
    EXPECT_EQ(UserWallet().Gems() - gems, 500);
}

TEST_F(ChainRewardsTest, TheNewEconomysTrackIsACopyThatLeavesTheCompiledTablesAlone) {
    const auto classic = Items(*Chain().Rewards()[11]);
    EXPECT_EQ(classic, (std::vector<std::pair<int, int>>{{1634, 1}, {1613, 1}, {1602, 1}}));

    SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
    (Saved().experiments[792] = New<ExperimentMessage>())->variant = Experiment792_ArcticGemDrip::kTestVariant;
    ASSERT_TRUE(Experiment792_ArcticGemDrip::Enabled());
    Chain().Reset();
    EXPECT_EQ(Items(*Chain().Rewards()[1]), (std::vector<std::pair<int, int>>{{1300, 10}})) << "the gem drip";
    const int boostA = AppConfig::GetOldPuzzleEngineToNewItemId(1040);
    EXPECT_EQ(Chain().Rewards()[16]->rewards[1]->id, boostA) << "the override, in the new engine's ids";

    // The track built above gives {1300, 10} at node 1 and a converted id at node 16, while the
    // tables must still hold {1301, 500} and 1040. A change made in place would carry over into
    // later builds.
    EXPECT_EQ(ChainRewardsTrack::NewPuzzleEngineOverrides().size(), 4u) << "no gem drip merged in";
    EXPECT_EQ(ChainRewardsTrack::NewPuzzleEngineOverrides().at(16)[1]->id, 1040);
    EXPECT_EQ(Items(*ChainRewardsTrack::ShortTrack()[1]), (std::vector<std::pair<int, int>>{{1301, 500}}));
}

TEST_F(ChainRewardsTest, EveryRewardOfTheNewEconomysTrackIsAnItemThatTheContentKnows) {
    SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, true);
    Chain().Reset();
    for (size_t place = 0; place < Chain().Rewards().size(); ++place) {
        for (const Ptr<RewardItemMessage>& reward : Chain().Rewards()[place]->rewards) {
            EXPECT_TRUE(FindPuzzleItem(reward->id))
                << "node " << place << " gives " << reward->id << ", which a grant would drop";
        }
    }
}

TEST_F(ChainRewardsTest, AnEndedChainGivesWhatIsLeftUpToTheNextUnboughtNodeWithTheIndexUnwrapped) {
    struct Case {
        int index;
        std::vector<int> paid;
        int indexAfter;
        int coins;
    };
    // The columns are the index, the paid indexes, the index after and the coins. Index 1 lies
    // before the first paid node and gives nothing. From 4, nodes 4 and 5 are given and the
    // unbought 6 stops it. In the second pass, 31 goes on through the paid 33 to 36, the next
    // unbought node; with 6 paid instead it stops at 33, because 6 belongs to the first pass.
    const Case cases[] = {
        {1, {}, 1, 0},
        {4, {}, 6, 500},
        {kTrack + 4, {kTrack + 6}, kTrack + 9, 500},
        {kTrack + 4, {6}, kTrack + 6, 500},
    };
    ASSERT_TRUE(Chain().StartNextEventIfNeeded());
    for (const Case& c : cases) {
        SCOPED_TRACE(Concat("from ", c.index));
        Record()->index = c.index;
        Record()->paidIndexes = c.paid;
        int after = c.index;
        // The index to move to comes back through the argument and the record is left alone, which
        // lets the cases share one chain.
        const auto rewards = Chain().UnclaimedRewards(after);
        EXPECT_EQ(after, c.indexAfter);
        const auto coins = std::ranges::find(rewards, AppConfig::CoinItemId, &RewardItemMessage::id);
        EXPECT_EQ(coins == rewards.end() ? 0 : (*coins)->quantity, c.coins);
        EXPECT_EQ(Record()->index, c.index) << "nothing moves before the grant";
    }
    Record()->index = 4;
    Record()->paidIndexes.clear();
    // Passing 0 shows that the walk begins at the record's index, 4, and not at the value handed
    // in.
    int after = 0;
    const int coins = UserWallet().Coins();
    const auto rewards = Chain().UnclaimedRewards(after);
    Chain().GrantUnclaimedRewards(rewards, after);
    EXPECT_EQ(Record()->index, 6);
    EXPECT_EQ(UserWallet().Coins() - coins, 500);
    // The same rewards and index are handed in again, but the record already stands at 6, so this
    // call must pay nothing.
    Chain().GrantUnclaimedRewards(rewards, after);
    EXPECT_EQ(UserWallet().Coins() - coins, 500) << "once";
}

TEST_F(ChainRewardsTest, ARewardLaunchesOnePickupForEachFullShareUpToTheMost) {
    // The first pair is spelled out so that the list's type can be deduced. 1200 holds two full
    // shares of 500, 10000 holds twenty and is capped at 7, and 400 holds none but still launches
    // one.
    for (const auto& [quantity, pickups] : {std::pair(1200, 2), {400, 1}, {10000, 7}, {500, 1}}) {
        EXPECT_EQ(ChainRewardsView::PickupCount(quantity, 500, 7), pickups) << quantity;
    }
    EXPECT_EQ(ChainRewardsView::PickupCount(3, 1, 7), 3);
    EXPECT_EQ(ChainRewardsView::PickupCount(0, 1, 7), 1);
}

} // namespace
} // namespace velmora::test
