/*
 * Checks how players enter experiments and what the gem economy experiment does to their money.
 * The tests write straight into the fixture's saved and server state, call Enroll or a
 * qualification check, then read the record left in the saved data. Cases that depend on device,
 * locale or settings pass launch options through RestartWith first, because those are given at
 * launch. The last tests cover currency rescaling and the one-time copying of old boosts.
 */
#include "config/player/PlayerWallet.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

using ExperimentTest = PlayerFixture;
using NewGemEconomy = Experiment809_NewGemEconomy;

TEST_F(ExperimentTest, EnrolmentHappensOnceAndDrawsEveryVariant) {
    Experiment& experiment = Experiment811_MoreGradualExpansionCost::Instance();
    std::set<int> drawn;
    // Clearing the saved records makes each round a new player. The second Enroll must leave the
    // first record in place, and the set must end as exactly 1 and 2, so a stray variant 0 would
    // fail as well.
    for (int player = 0; player < 20; ++player) {
        saved->experiments.clear();
        experiment.Enroll();
        const auto record = experiment.UserExperiment();
        experiment.Enroll();
        EXPECT_EQ(experiment.UserExperiment(), record);
        drawn.insert(experiment.Variant());
    }
    EXPECT_EQ(drawn, (std::set{1, 2}));
}

TEST_F(ExperimentTest, NobodyJoinsWhatIsBlockedStoppedPinnedOutOrNotForThem) {
    state->userConfig = New<UserConfigMessage>();
    state->userConfig->disabledEnrollExperimentIds = {811};
    Experiment811_MoreGradualExpansionCost::Instance().Enroll();
    Join(Experiment780_RichHaptics::Instance(), 2);
    Join(Experiment771_FpsPerformanceModes::Instance(), 0);
    Experiment808_LevelLoseUpsellMoreExtraMoves::Instance().Enroll();
    EXPECT_TRUE(saved->experiments.empty());
    EXPECT_TRUE(Logged("Server blocked enrollment in experiment 811"));

    (saved->experiments[780] = New<ExperimentMessage>())->variant = 2;
    // A record alone does not switch the experiment on, though looking it up by id still finds it.
    EXPECT_FALSE(Experiment780_RichHaptics::Enabled());
    EXPECT_TRUE(Experiment::GetUserExperiment(780));
}

TEST_F(ExperimentTest, SamplingGoesByTheSavedNumber) {
    // Neighbouring numbers on either side of the cut show that the saved number alone decides.
    for (const auto& [number, qualifies] : {std::pair(123419, true), {123420, false}}) {
        state->experimentRandomNumbers[796] = number;
        EXPECT_EQ(Experiment796_LessCareerNarrative::Instance().IsUserQualified(), qualifies);
    }
}

TEST_F(ExperimentTest, ARaceIsTrackedOnlyFromItsStart) {
    Experiment& race = Experiment798_TotalWinsRaceSecondIterationArctic::Instance();
    SetSavedLevel(45);
    race.Enroll();
    EXPECT_FALSE(race.TrackingEnabled());
    SetSavedLevel(50);
    race.StartTracking();
    SetSavedLevel(55);
    // The first call fixed the starting level at 50; this one, at level 55, must not overwrite it.
    race.StartTracking();
    EXPECT_TRUE(race.TrackingEnabled());
    EXPECT_EQ(race.UserExperiment()->initialLevel, 50);
}

TEST_F(ExperimentTest, TheScreenAndLanguageDecideWhoMayGetTheNewGemEconomy) {
    struct Case {
        DeviceShape device;
        const char* locale;
        PortraitMode mode;
        bool qualifies;
    };
    // The German phone has the right portrait mode and still fails, so language counts on its own.
    // The tablet reports Disabled although the saved flag is on.
    for (const Case& c : {Case{DeviceShape::Phone, "en_US", PortraitMode::V2_7, true},
                          {DeviceShape::Phone, "de_DE", PortraitMode::V2_7, false},
                          {DeviceShape::Tablet, "en_US", PortraitMode::Disabled, false}}) {
        LaunchOptions options = DefaultOptions();
        options.device = c.device;
        options.locale = c.locale;
        RestartWith(options);
        SetSavedFlag(UserFlags::PortraitModeEnabled, true);
        EXPECT_EQ(App::Config().GetPortraitMode(), c.mode);
        EXPECT_EQ(NewGemEconomy::Instance().IsUserQualified(), c.qualifies) << c.locale;
    }
}

TEST_F(ExperimentTest, TheNewGemEconomyRescalesBothCurrencies) {
    // Outside the experiment amounts pass through untouched, even an odd one with the even flag
    // set.
    EXPECT_EQ(NewGemEconomy::GetModifiedCoins(1125, true), 1125);
    LaunchOptions options = DefaultOptions();
    options.settings = {{"EXPERIMENT_809", "2"}};
    RestartWith(options);
    NewGemEconomy::Instance().Enroll();

    EXPECT_EQ(std::pair(UserWallet().Coins(), UserWallet().Gems()), std::pair(2, 2000));
    EXPECT_EQ(NewGemEconomy::GetModifiedGems(5), 50);
    // Plain results fit one coin per 750 with fractions going up: 1875 / 750 = 2.5 gives 3. Even
    // results go to a neighbouring even number, not always upwards: 3 becomes 4 and 7 becomes 8,
    // but 5 becomes 4. Negative amounts stay as they are.
    for (const auto [coins, plain, even] :
         {std::array{-5, -5, -5}, {100, 1, 2}, {1125, 2, 2}, {1875, 3, 4}, {3750, 5, 4}, {5250, 7, 8}}) {
        EXPECT_EQ(NewGemEconomy::GetModifiedCoins(coins, false), plain);
        EXPECT_EQ(NewGemEconomy::GetModifiedCoins(coins, true), even);
    }
}

TEST_F(ExperimentTest, OldBoostsAreDuplicatedOnce) {
    saved->puzzleItems = {{1110, 3}, {1730, 2}, {1040, 1}};
    UserWallet().FixBoostInventory();
    UserWallet().FixBoostInventory();
    // The 3 of item 1110 join the 2 of 1730, and 1040 gives 1750 its single one, while the old
    // entries stay. A repeated copy would have made 1730 hold 8.
    EXPECT_EQ(saved->puzzleItems, (OrderedMap<int, int>{{1110, 3}, {1730, 5}, {1040, 1}, {1750, 1}}));
}

} // namespace
} // namespace velmora::test
