/*
 * Checks the arithmetic and the choices behind the match screens by calling static functions of
 * the views with plain numbers or hand-built scores, so those need no open screen. Where a result
 * depends on the season, AddSeason supplies it and its reward thresholds first, and saved points
 * are written before the view reads them. Two tests attach a real component to a bare game object,
 * and one counts pixels in the pictures themselves.
 */
#include "core/maths/ColorSpaces.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Texture.h"
#include "messages/events/RewardMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/user/SavedFields.h"
#include "pvp/MatchFixture.h"
#include "pvp/match/BoardRanks.h"
#include "pvp/match/PVPScore.h"
#include "pvp/match/views/PVPEpisodeCellView.h"
#include "pvp/match/views/PVPHUDView.h"
#include "pvp/match/views/PVPLeaderboardView.h"
#include "pvp/match/views/PVPLeagueDialogs.h"
#include "pvp/match/views/PVPRewardMeterView.h"

namespace velmora::test {
namespace {

/// What the matches' screens make of the season and the room: the reward meter's fill, the card's progress to the
/// next reward, the HUD gauge's reading, the podium's order, a promotion's season dialog and the season's end.
class PVPMeterTest : public MatchFixture {};

// Builds one tier for each threshold, in the order given. The tiers differ only in their points,
// so a fill can depend on nothing else.
std::vector<Ptr<PVPRewardMessage>> Tiers(std::vector<int> thresholds) {
    std::vector<Ptr<PVPRewardMessage>> tiers;
    for (const int points : thresholds) {
        auto tier = New<PVPRewardMessage>();
        tier->levelReward = New<LevelRewardMessage>(points, std::vector{New<RewardItemMessage>(1, 100)});
        tiers.push_back(tier);
    }
    return tiers;
}

TEST_F(PVPMeterTest, EachTierTakesAnEqualShareOfTheTrackFilledAcrossItsOwnRangeOfPoints) {
    struct Case {
        std::vector<int> thresholds;
        int points;
        float fill;
    };
    // With n tiers each is worth 1/n of the track, however wide its range of points. For 15 points
    // over 0, 10 and 30 the shares are 1, 1 and 5/20, and 2.25 / 3 gives 0.75. For 11 points over
    // 10, 10 and 20 they are 1, 1 and 1/10, which gives 0.7; the second tier spans no points, so
    // its share cannot come from dividing by its width.
    const Case cases[] = {
        {{0, 10, 30}, 15, 0.75f},  // the first tier at 0 is full; 15 of 10; 5 of 20
        {{0, 10, 30}, 0, 1.f / 3}, // only the tier at 0
        {{10, 20}, 5, 0.25f},      // half of the first of two
        {{10, 20}, 50, 1.f},       // past the last
        {{10, 10, 20}, 11, 0.7f},  // a tier of no width is full once passed
        {{}, 10, 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PVPRewardMeterView::MeterFill(Tiers(c.thresholds), c.points), c.fill)
            << c.points << " points over " << c.thresholds.size() << " tiers";
    }
}

TEST_F(PVPMeterTest, TheCardFillsFromTheLastReachedRewardTowardsTheNextOr999PastThemAll) {
    EXPECT_EQ(PVPEpisodeCellView::RewardProgress(5), 0.f) << "no season, no rewards";
    // Progress is measured from the last reached threshold, or from 0 before the first: 15 points
    // give (15 - 10) / (20 - 10). Reaching a threshold exactly starts the next stretch, so 20
    // points read 0 on the way to 999.
    AddSeason(1, 30, {kRoom}, {10, 20});
    EXPECT_FLOAT_EQ(PVPEpisodeCellView::RewardProgress(5), 0.5f);
    EXPECT_FLOAT_EQ(PVPEpisodeCellView::RewardProgress(15), 0.5f);
    EXPECT_FLOAT_EQ(PVPEpisodeCellView::RewardProgress(20), 0.f);
    EXPECT_FLOAT_EQ(PVPEpisodeCellView::RewardProgress(509), 489.f / 979) << "past every reward it heads for 999";
}

TEST_F(PVPMeterTest, TheGaugeReadsInFifthsRoundedHalfToEvenAndAFullReadingWithoutPotential) {
    const Ptr<ExpansionMessage> room = AddMatchRoom(kRoom, {{.cost = 2, .required = true}, {.cost = 2}});
    // A room without cells has a potential of 0, which cannot be divided by, while the room with
    // two unbuilt cells has a potential but no score. The two must be told apart, as the first
    // reads 0.9 and the second 0.
    const PVPScore empty = PVPScore::GetScore(2, *AddMatchRoom(5002, {}), {}, 0, 0, {}, 1);
    EXPECT_FLOAT_EQ(PVPHUDView::RoughPotentialPercentage(empty), 0.9f) << "a room with no potential reads full";
    const PVPScore none = PVPScore::GetScore(2, *room, {}, 0, 0, {0, 0}, 1);
    EXPECT_FLOAT_EQ(PVPHUDView::RoughPotentialPercentage(none), 0.f);
    // The pointer sweeps half a turn from 180 degrees, so a reading r stands at 180 + 180r: 0.9
    // gives 342. A reading of 2 counts as 1.
    EXPECT_FLOAT_EQ(PVPHUDView::PointerAngle(0.f), 180.f);
    EXPECT_FLOAT_EQ(PVPHUDView::PointerAngle(0.9f), 342.f);
    EXPECT_FLOAT_EQ(PVPHUDView::PointerAngle(2.f), 360.f) << "the reading is clamped";
}

TEST_F(PVPMeterTest, AHalfwayRoomIsTwoAndAHalfFifthsAndReadsTwo) {
    // The fields are filled by hand to land exactly between two fifths: 550 of 1100 is 2.5 fifths,
    // which rounds to the even 2 and, at 0.18 a fifth, reads 0.36. Rounding halves up would give 3
    // fifths, or 0.54.
    PVPScore score;
    score.version = 2;
    score.totalCells = 1;
    score.numCurrencySpendableOnOptional = 2;
    score.numCurrencySpentOnOptional = 1;
    score.designChoices = 100;
    score.multiplier = 1;
    ASSERT_EQ(score.MeterScore() * 2, score.PotentialScore()) << "450 + 100 of 900 + 200";
    EXPECT_FLOAT_EQ(PVPHUDView::RoughPotentialPercentage(score), 0.36f);
}

TEST_F(PVPMeterTest, ATiersCoinsShowABiggerPileFromFiveHundredAThousandAndFiveThousandOn) {
    // The amounts sit on both sides of each boundary, so a limit that is off by one coin shows up.
    const std::pair<int, const char*> cases[] = {{1, "250"},     {499, "250"},   {500, "500"},   {999, "500"},
                                                 {1000, "1000"}, {4999, "1000"}, {5000, "5000"}, {20000, "5000"}};
    for (const auto& [coins, pile] : cases) {
        EXPECT_EQ(PVPRewardMeterItemView::CoinImage(coins), Concat("eventArt/pvp/pvp_reward_coins_", pile, ".png"))
            << coins;
    }
}

// The piles of coins that the tournament, the league and the sweepstakes pay were plain gold discs, unlike the coin
// that the counter and every other reward show: each coin of a pile is the game's own, with its house.
TEST_F(PVPMeterTest, EveryPileOfCoinsIsMadeOfTheGamesOwnCoin) {
    // Counts the pixels that have the house's colour. A failed load is reported with EXPECT_TRUE
    // because ASSERT_TRUE returns without a value and cannot be used in a lambda that returns int;
    // the null tests then leave the count at 0.
    const auto housePixels = [](const std::string& picture) {
        const Ptr<Texture> texture = Assets::Load<Texture>(picture);
        EXPECT_TRUE(texture) << picture;
        if (texture) {
            // Kept unpacked, so that each pixel read below does not unpack the whole picture again.
            texture->Pixels();
        }
        int found = 0;
        for (int y = 0; texture && y < texture->Height(); ++y) {
            for (int x = 0; x < texture->Width(); ++x) {
                // The house's light face, which no plain disc of the pile's gold reaches.
                const Color pixel = texture->GetPixel(x, y);
                found += pixel.a > 0.9f && pixel.r > 0.97f && pixel.g > 0.895f && pixel.g < 0.935f && pixel.b > 0.43f &&
                         pixel.b < 0.52f;
            }
        }
        return found;
    };
    const int coin = housePixels("ui/icons/coin");
    // The plain coin's count is the yardstick for the piles. If it were 0, a single matching pixel
    // would do for a pile; above 50, the quarter asked for below is at least 12, so a pile needs
    // 13 or more.
    ASSERT_GT(coin, 50) << "the coin's house";
    for (const char* pile : {"250", "500", "1000", "5000"}) {
        EXPECT_GT(housePixels(Concat("eventArt/pvp/pvp_reward_coins_", pile)), coin / 4) << pile << " against " << coin;
    }
}

TEST_F(PVPMeterTest, ATiersQuantitiesAreOutlinedInItsColourDimmedATenthAndNeverBelowBlack) {
    const Ref<PVPRewardMeterItemView> tier = GameObject::Create("Tier")->AddComponent<PVPRewardMeterItemView>();
    // The tenth is taken off the HSV value as a difference, not a factor: 1.0 becomes 0.9, and the
    // dark grey's 0.05 would fall to -0.05 and stops at 0.
    const ColorHSV gold(tier->QuantityOutline(Color{1.0f, 0.8f, 0.2f, 1}));
    EXPECT_NEAR(gold.v, 0.9f, 1e-5f);
    EXPECT_NEAR(gold.s, 0.8f, 1e-5f) << "the saturation is the tier's own";
    EXPECT_NEAR(gold.h, ColorHSV(Color{1.0f, 0.8f, 0.2f, 1}).h, 1e-3f);
    EXPECT_EQ(ColorHSV(tier->QuantityOutline(Color{0.05f, 0.05f, 0.05f, 1})).v, 0.f);
}

TEST_F(PVPMeterTest, ABarOfNoCellsStandsEmpty) {
    EXPECT_EQ(PVPHUDView::BarFill(0, 0), 0.f);
    EXPECT_FLOAT_EQ(PVPHUDView::BarFill(1, 4), 0.25f);
}

TEST_F(PVPMeterTest, ThePodiumStandsSecondFirstThirdOnceThreeAreOnTheBoard) {
    EXPECT_EQ(PodiumOrder(0), std::vector<int>{});
    EXPECT_EQ(PodiumOrder(2), (std::vector<int>{0, 1}));
    // The numbers are positions on the ranked board, so 1 is the second place. Rows past the third
    // do not enter the podium.
    EXPECT_EQ(PodiumOrder(3), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(PodiumOrder(40), (std::vector<int>{1, 0, 2}));
}

TEST_F(PVPMeterTest, OnlyAPromotionIntoTheTopLeagueLeadsToTheSeasonsRules) {
    AddSeason(1, 30, {kRoom}, {10});
    ASSERT_TRUE(Manager().UserEvent());
    const Ref<GameObject> root = GameObject::Create<RectTransform>("Promotion");
    const Ref<PVPLeaguePromoteDialog> dialog = root->AddComponent<PVPLeaguePromoteDialog>();
    struct Case {
        int points;
        bool seasonDialogShown;
        int highest;
        bool shows;
    };
    // At 300 points the rules follow if the season dialog has not been shown; if it has, they
    // follow only when the saved highest points lie above the points passed in, as 310 does. One
    // dialog serves all the cases, so Configure has to replace the answer of the call before.
    for (const Case c : {Case{200, false, 200, false}, Case{300, false, 300, true}, Case{300, true, 300, false},
                         Case{300, true, 310, true}}) {
        kSavedPVP.Of(saved)->highestPoints = c.highest;
        dialog->Configure(c.points, c.seasonDialogShown);
        EXPECT_EQ(dialog->ShowsSeasonDialog(), c.shows) << c.points << " " << c.seasonDialogShown << " " << c.highest;
    }
    DestroyImmediate(root);
}

TEST_F(PVPMeterTest, TheSeasonsEndGroupsTheReachedUnclaimedTiersByItemAndLeavesOutWhatWasClaimed) {
    AddSeason(1, 30, {kRoom}, {3, 9, 15, 24});
    ASSERT_TRUE(Manager().UserEvent());
    kSavedPVP.Of(saved)->points = 16;
    // Claims are keyed by a tier's points, not by its index, so this is the first tier. Of the
    // tiers reached at 16 points, 3, 9 and 15, two are left to pay.
    Manager().ClaimedRewards()[3] = true;
    const RewardList grouped = PVPLeagueSeasonResetRewardView::GroupedUnclaimedRewards();
    ASSERT_EQ(grouped.size(), 1u);
    EXPECT_EQ(grouped[0]->quantity, 200) << "the tiers at 9 and 15, 100 each";
    // Equal items have to be added up on copies. If the sum were written into the item of the tier
    // at 9, that tier itself would then hold 200.
    EXPECT_EQ(Manager().ActiveEvent()->rewards[1]->levelReward->items[0]->quantity, 100) << "the tiers keep theirs";
}

} // namespace
} // namespace velmora::test
