#include "config/player/PlayerWallet.h"
#include "driver/GrantHistory.h"
#include "driver/Monkey.h"
#include "messages/events/RewardMessages.h"
#include "messages/user/UserStateMessage.h"
#include "rewards/Rewards.h"
#include "support/PlayerFixture.h"

namespace velmora::test {

namespace {

/// The short form of the soak run; `velmora-soak` runs the long one (docs/soak.md).
TEST(Soak, AShortSeededRunFindsNothing) {
    Monkey::Options options{.seed = 7, .actions = 300, .kills = 2, .launch = DefaultOptions()};
    options.launch.backend = "local";
    options.launch.settings = {{"NET_FAULTS", Monkey::kFaults}, {"NET_FAULTS_SEED", "7"}};
    options.takeExceptions = &TakeExceptions;

    const Monkey::Report report = Monkey(options).Run();

    EXPECT_THAT(report.findings, testing::IsEmpty());
    EXPECT_EQ(report.counts.at("kills"), 2);
    EXPECT_GT(report.counts.at("tap"), 50);
}

// A veteran plays the features through their own buttons, and a kill falls inside a claim.
TEST(Soak, AShortRunOfAVeteranWhoPlaysEveryFeatureFindsNothing) {
    Monkey::Options options{.seed = 7, .actions = 600, .kills = 4, .launch = DefaultOptions(), .everyFeature = true};
    options.launch.backend = "local";
    options.launch.settings = {{"NET_FAULTS", Monkey::kFaults}, {"NET_FAULTS_SEED", "7"}};
    options.takeExceptions = &TakeExceptions;

    const Monkey::Report report = Monkey(options).Run();

    EXPECT_THAT(report.findings, testing::IsEmpty());
    // Each kill drawn is taken, or was put off to a claim that the run ended before; a game that quit under the
    // player's hands is relaunched through a kill of its own besides.
    EXPECT_GE(report.counts.at("kills") + report.counts.at("kills still owed at the end"), 4);
    EXPECT_GT(report.counts.at("feature"), 5);
}

// The summary lists every feature's pay-outs, those that the run missed among them, and a run held to them notes each
// feature that pays whose pay-outs it never reached.
TEST(Soak, ARunHeldToEveryPayoutNotesAFeatureWhosePayoutsItNeverReached) {
    Monkey::Options options{
        .seed = 7, .actions = 20, .kills = 0, .launch = DefaultOptions(), .everyFeature = true, .everyPayoutDue = true};
    options.launch.backend = "local";
    options.takeExceptions = &TakeExceptions;

    const Monkey::Report report = Monkey(options).Run();

    EXPECT_EQ(report.counts.at("reached: tournament: finals reward collects"), 0);
    EXPECT_EQ(report.counts.at("reached: wheel: closes before Collect"), 0);
    EXPECT_THAT(report.findings,
                testing::Contains(testing::HasSubstr("reached none of the pay-outs of the tournament")));
}

using SoakBooks = PlayerFixture;

// The history holds what was credited, already converted; read through the items' own conversion, a grant of 3 coins
// while decorating read as 1, and the cell "cost -2 coins".
TEST_F(SoakBooks, AGrantInTheHistoryReadsAsWhatItCreditedInTheNewGemEconomy) {
    Join(Experiment809_NewGemEconomy::Instance(), 2);
    saved->coins = saved->freeGems = 0;
    AwardUser({New<RewardItemMessage>(1301, 2250), New<RewardItemMessage>(1300, 5)}, "Room Complete");
    ASSERT_EQ(std::pair(UserWallet().Coins(), UserWallet().Gems()), std::pair(3, 50));

    const UserRewardEventMessage& grant = *saved->recentRewards.back();
    const GrantedAmounts amounts = AmountsOf(grant);
    EXPECT_EQ(std::pair(amounts.coins, amounts.gems), std::pair(3, 50));
    EXPECT_EQ(GrantKey(grant), "Room Complete: 1301x3, 1300x50");
}

} // namespace

} // namespace velmora::test
