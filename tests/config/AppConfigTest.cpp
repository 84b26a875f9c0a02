/*
 * Pins what the configuration answers for a given player: which features are open, what the
 * product tables hold, and how overrides and developer settings are read. Tests arrange the player
 * through the fixture's `saved` and `state`, then ask the gates, the tables or App::Config() and
 * compare with literal values, so a deliberate change to a table has to be made here too. Several
 * tests change the player halfway and ask again, which makes the order of their statements part of
 * the check.
 */
#include "app/localization/LocalizationManager.h"
#include "events/chainrewards/ChainRewardsGates.h"
#include "events/chainrewards/ChainRewardsTrack.h"
#include "events/chest/ChestGates.h"
#include "events/streakchest/StreakChestGates.h"
#include "events/streakchest/StreakChestRewards.h"
#include "events/survivalstreak/SurvivalStreakGates.h"
#include "events/tab/EventsTabGates.h"
#include "leaderboards/LeaderboardGates.h"
#include "leaderboards/races/RaceGates.h"
#include "lte/LTEGates.h"
#include "mastery/MasteryGates.h"
#include "messages/events/ChainRewardsMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/store/BundlePackMessages.h"
#include "messages/store/OfferMessages.h"
#include "messages/store/StoreProductMessage.h"
#include "messages/user/UserStateMessage.h"
#include "piggybank/PiggyBankGates.h"
#include "profile/ProfileGates.h"
#include "pvp/PVPGates.h"
#include "referral/ReferralGates.h"
#include "seasonpass/SeasonPassGates.h"
#include "seasonpass/SeasonPassProducts.h"
#include "store/offers/DailyGemPackGates.h"
#include "support/PlayerFixture.h"
#include "sweepstakes/SweepstakesGates.h"
#include "teams/TeamGates.h"
#include "vip/VIPRewards.h"

namespace velmora::test {
namespace {

using AppConfigTest = PlayerFixture;
using Gate = bool (*)();

bool IsOpen(Gate gate) {
    return gate();
}

// An empty suffix stays empty instead of becoming the bare prefix, so a catalogue case with no
// base or twin compares equal to an empty product ID.
std::string Id(std::string_view suffix) {
    return suffix.empty() ? "" : Concat("in.dovo.velmoraplus.", suffix);
}

TEST_F(AppConfigTest, GatesOpenAtTheirLevels) {
    const std::pair<Gate, int> cases[] = {{&ChainRewardsGates::IsChainRewards, 20},
                                          {&LTEGates::IsLTE, 21},
                                          {&EventsTabGates::IsEventTab, 22},
                                          {&SweepstakesGates::IsSweepstakes, 22},
                                          {&PiggyBankGates::IsPiggyBank, 26},
                                          {&ChestGates::IsChestEvent, 30},
                                          {&StreakChestGates::IsStreakChest, 30},
                                          {&ReferralGates::IsSocialReferral, 36},
                                          {&SeasonPassGates::IsSeasonPass, 41},
                                          {&LeaderboardGates::IsLeaderboard, 42},
                                          {&MasteryGates::IsMastery, 60},
                                          {&SurvivalStreakGates::IsSurvivalStreak, 65},
                                          {&TeamGates::IsTeam, 100}};
    // Both sides of each threshold are tried: chain rewards must be closed at 19 and open at 20.
    for (const auto& [gate, level] : cases) {
        SetSavedLevel(level - 1);
        EXPECT_FALSE(IsOpen(gate)) << level;
        SetSavedLevel(level);
        EXPECT_TRUE(IsOpen(gate)) << level;
    }

    // The loop above leaves the player at level 100, the level of its last row, which is enough
    // for the three gates here that it covers. What closes them now is therefore socialDisabled;
    // ending the table on a lower level would let TeamGates pass for the wrong reason.
    state->userConfig = New<UserConfigMessage>();
    state->userConfig->socialDisabled = true;
    for (Gate gate : {&ChainRewardsGates::IsChainRewards, &TeamGates::IsTeam, &MasteryGates::IsMastery,
                      &ProfileGates::HasSocialData}) {
        EXPECT_FALSE(IsOpen(gate));
    }
}

TEST_F(AppConfigTest, GatesFollowTheLayout) {
    // Level 300 lies above each level in the previous test's table, so for the gates listed there
    // only the layout can be what closes them.
    SetSavedLevel(300);
    // One character for each of the modes 1 to 11.
    const std::pair<Gate, std::string_view> cases[] = {{&RaceGates::IsTotalWins, "xx........."},
                                                       {&SeasonPassGates::IsSeasonPass, "xx.xxxxxxxx"},
                                                       {&DailyGemPackGates::IsDailyGemPack, "x...xxxxxxx"},
                                                       {&SurvivalStreakGates::IsSurvivalStreak, "x.....xxxxx"},
                                                       {&TeamGates::IsTeam, "xx.....xxxx"},
                                                       {&PVPGates::IsGDTEnabled, "xx......xxx"},
                                                       {&SweepstakesGates::IsSweepstakes, "xx.......xx"},
                                                       {&MasteryGates::IsMastery, "xx........x"}};
    // The answers are gathered into one string, so a failure shows all eleven modes together. The
    // character at index mode - 1 belongs to that mode: "xx.xxxxxxxx" means the season pass is
    // closed in mode 3 alone.
    for (const auto& [gate, expected] : cases) {
        std::string open;
        for (int mode = 1; mode <= 11; ++mode) {
            AppConfig::SetEditorInt("DEBUG_PORTRAIT_MODE", mode);
            open += IsOpen(gate) ? 'x' : '.';
        }
        EXPECT_EQ(open, expected);
    }
}

TEST_F(AppConfigTest, TheCatalogueDerivesDiscountsFlagsAndTwins) {
    using enum StoreProductBannerType;
    struct Case {
        std::string_view suffix, name, base, twin;
        int flags;
        StoreProductBannerType banner;
    };
    const auto& products = AppConfig::androidServerProducts();
    EXPECT_EQ(products.size(), 143u);
    // The ending of an ID does not settle the rest of its row: bundlepack.10.d90 has no base and
    // no discount in its name, while favor.20.5inf.d30 points to a base ending in v2. A twin may
    // be the product itself or a different one.
    for (const Case& c : {
             Case{"bundlepack.10.d90", "Bundle Pack", "", "", 0, None},
             {"favor.5.d20", "Crate of Gems - 20% Off", "favor.5", "favor.5.d20", 0, None},
             {"favor.20.d20", "Pallet of Gems - 20% Off", "favor.20", "favor.20.d20", 0, None},
             {"favor.20.5inf.d30", "Pallet of Gems - 30% Off", "favor.20.5inf.v2", "favor.20.5inf.d30", 0, MostPopular},
             {"smartshoppack.wsinf.18", "Elite Bundle", "", "smartshoppack.16.5inf.v2", 8, MostPopular},
             {"favor.1.5inf", "Handful of Gems", "", "favor.1.5inf", 10, None},
             {"favor.60", "Tower of Gems", "", "favor.60", 0, BestValue},
             {"seasonpass.deluxe.wsinf.10", "Season Pass Deluxe", "", "seasonpass.deluxe.9", 0, None},
         }) {
        const auto row = std::ranges::find(products, Id(c.suffix), &StoreProductMessage::productId);
        // This has to be an ASSERT, as the row is dereferenced next and the end iterator must not
        // be.
        ASSERT_NE(row, products.end()) << c.suffix;
        EXPECT_EQ(std::tuple(row->displayName, row->baseProductId, row->webstoreProductId, row->productFlags,
                             row->bannerType),
                  std::tuple(std::string(c.name), Id(c.base), Id(c.twin), c.flags, c.banner));
    }
    // A node without a product ID passes; one that names a product must name one from the
    // catalogue.
    for (const auto& node : ChainRewardsTrack::ShortTrack()) {
        EXPECT_TRUE(node->productId.empty() ||
                    std::ranges::count(products, node->productId, &StoreProductMessage::productId));
    }
}

TEST_F(AppConfigTest, TablesAnswerForThePlayersEngine) {
    // A lambda, so that the same four tables are asked afresh once the flags have changed.
    const auto answers = [] {
        return std::tuple(AppConfig::PreGameBoostAItemId(), StreakChestRewards::Steps()[0]->items[0]->quantity,
                          VIPRewards::ChapterRewards().size(), App::Config().BundlePacks().size());
    };
    EXPECT_EQ(answers(), std::tuple(1710, 2000, 3u, 31u));
    // Clearing the flags is the only change between the two rounds and nothing is reloaded, so the
    // tables have to be picked from the player's current flags at each call. An answer cached from
    // the first round would fail here.
    saved->flags = 0;
    EXPECT_EQ(answers(), std::tuple(1110, 1000, 0u, 29u));
}

TEST_F(AppConfigTest, PacksHaveNamesAndWebFormsAreCopies) {
    AppConfig& config = App::Config();
    for (const auto& pack : config.BundlePacks()) {
        EXPECT_TRUE(pack->nameKey.empty() || !Localize(pack->nameKey).empty()) << pack->nameKey;
    }
    const auto web = config.GetBundlePack(Id("smartshoppack.7_web"));
    EXPECT_EQ(std::tuple(web->bundleId, web->productId, web->payersOnly),
              std::tuple(61, Id("smartshoppack.7_web"), true));
    // Asked after the web form on purpose: both share bundle 61, and looking up by number must
    // still give the plain product ID. Writing the web ID into the stored pack would break this.
    EXPECT_EQ(config.GetBundlePack(61)->productId, Id("smartshoppack.7"));
    EXPECT_EQ(config.GetBundlePack(Id("bundlepack.wsonly.0_web"))->bundleId, 101);
    // The _web ending is not enough by itself; with no pack behind it the lookup gives null.
    EXPECT_FALSE(config.GetBundlePack("unknown_web"));

    EXPECT_EQ(config.GetDailyGemPack(1)->TotalGemReward(), 2000);
    Join(Experiment809_NewGemEconomy::Instance(), 2);
    EXPECT_EQ(config.GetDailyGemPack(2)->TotalGemReward(), 8000);
    EXPECT_EQ(config.GetDailyGemPack(2)->rewards[14], 800);
}

TEST_F(AppConfigTest, ExtraMovesGrowWithAttemptsAndPurchases) {
    // Each row holds attempt, purchase and expected item. The attempt picks an inner map and the
    // purchase picks the item within it: on attempt 6, going from the first purchase to the second
    // moves from 1450 to 1510.
    for (const auto [attempt, purchase, item] :
         {std::array{3, 1, 1025}, {5, 9, 1103}, {6, 1, 1450}, {6, 2, 1510}, {14, 1, 1455}, {14, 5, 1563}}) {
        EXPECT_EQ(AppConfig::EndGameMoreExtraMovesPaidItemIdMaps().GetCurrentValue(attempt).GetCurrentValue(purchase),
                  item);
    }
    EXPECT_EQ(SeasonPassProducts::MoreExtraMovesItemIdMap().GetCurrentValue(7), 1152);
    EXPECT_EQ(AppConfig::AllExtraMovesPaidEndGameItemIds().size(), 42u);
}

TEST_F(AppConfigTest, OverridesArePairedByPositionUntilReset) {
    AppConfig& config = App::Config();
    state->userConfig = New<UserConfigMessage>();
    state->userConfig->overrideKeys = {"padded", "fraction", "huge"};
    // Spaces around a number are accepted. A fraction gives no value, and neither does 2147483648,
    // which is one more than a 32-bit int can hold.
    state->userConfig->overrideValues = {" 250 ", "2.5", "2147483648"};
    EXPECT_EQ(config.GetIntOverrideValue("padded"), 250);
    for (const char* key : {"fraction", "huge", "absent"}) {
        EXPECT_FALSE(config.GetIntOverrideValue(key)) << key;
    }
    // Three keys now face two values. "padded" still has its own value at the first position, yet
    // it is dropped as well: lists of unequal length are not paired at all.
    state->userConfig->overrideValues.pop_back();
    config.Reset();
    EXPECT_FALSE(config.GetIntOverrideValue("padded"));
}

TEST_F(AppConfigTest, TheDataVersionCountsProgress) {
    SetSavedLevel(2);
    saved->attempts = {1, 4};
    saved->revision = 40;
    saved->migration = 12;
    Hold(462)->options = {1, 0, 3};
    Hold(201)->resetCount = 5;
    // Comparing the whole string pins the order of the fields as well as their values. The
    // revision, 40, comes last, and the migration, 12, appears in no field.
    EXPECT_EQ(AppConfig::GetTrackerDataVersion(*saved), "v2,0,0,0,2,2,5,4,4,40");
}

TEST_F(AppConfigTest, DeveloperSettingsComeFromTheLaunchAndLastForTheRun) {
    LaunchOptions options = DefaultOptions();
    options.settings = {{"DEBUG_SKIP_NARRATIVE", "1"}, {"DEBUG_PORTRAIT_MODE", "2"}};
    RestartWith(options);
    EXPECT_TRUE(AppConfig::DEBUG_SKIP_NARRATIVE());
    EXPECT_EQ(App::Config().GetPortraitMode(), PortraitMode::V1);
    AppConfig::DEBUG_SKIP_NARRATIVE.Set(false);
    // The setting does not simply echo what was stored: 200 reads back as 1500.
    AppConfig::DEBUG_TROPHIES_FOR_SEASON_RESET.Set(200);
    EXPECT_FALSE(AppConfig::DEBUG_SKIP_NARRATIVE());
    EXPECT_EQ(AppConfig::DEBUG_TROPHIES_FOR_SEASON_RESET(), 1500);

    // A restart without settings forgets what the last run set. The 0 also shows that an unset
    // value is not raised to 1500.
    RestartWith(DefaultOptions());
    EXPECT_EQ(AppConfig::DEBUG_TROPHIES_FOR_SEASON_RESET(), 0);
}

} // namespace
} // namespace velmora::test
