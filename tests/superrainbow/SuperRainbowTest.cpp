/*
 * Checks the rules of the charge on a player's data alone, with no home or puzzle running. The
 * saved user holds the level at which the charge is full, and the wins so far follow from that and
 * the player's present level. A test therefore sets the level first, as it stands after the
 * puzzle, and then reports the result.
 */
#include "config/player/AppUser.h"
#include "home/doobers/CurrencyPictures.h"
#include "messages/superrainbow/SuperRainbowMessages.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/PuzzleConfig.h"
#include "superrainbow/SuperRainbowManager.h"
#include "support/PlayerFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class SuperRainbow : public PlayerFixture {
protected:
    static void SetLevel(int level) { Player().User()->level = level; }
    static void SetWins(int wins) {
        Player().User()->gamesWonPerRuleset[static_cast<int>(PuzzleConfig::DefaultRuleset())] = wins;
    }
    static int NextActivation() { return kSavedSuperRainbow.Of(Player().User())->nextActivation; }
};

TEST_F(SuperRainbow, OpensAtLevelOneHundredAfterNinetyNineWins) {
    SetLevel(100);
    SetWins(98);
    // The level is reached but one win is missing; the last check has the wins but not the level,
    // so both are needed.
    EXPECT_FALSE(SuperRainbowManager::IsFeatureEnabled());
    SetWins(99);
    EXPECT_TRUE(SuperRainbowManager::IsFeatureEnabled());
    SetLevel(99);
    EXPECT_FALSE(SuperRainbowManager::IsFeatureEnabled());
}

TEST_F(SuperRainbow, ChargesWithEachLevelAndALossWhileChargedStartsAgain) {
    SetLevel(120);
    SetWins(150);
    // This query has to come first: after it the activation stands at 130, ten levels above 120.
    EXPECT_FALSE(SuperRainbowManager::IsSuperRainbowActive());
    EXPECT_EQ(NextActivation(), 130);
    EXPECT_EQ(SuperRainbowManager::GetNumberOfWinsTowardsActivation(), 0);

    SetLevel(125);
    SuperRainbowManager::HandlePuzzleResult(false);
    // Five levels remain from 125 to 130, so 10 - 5 = 5 wins are counted.
    EXPECT_EQ(SuperRainbowManager::GetNumberOfWinsTowardsActivation(), 5) << "a loss while charging keeps the charge";
    EXPECT_EQ(NextActivation(), 130);

    SetLevel(130);
    SuperRainbowManager::HandlePuzzleResult(true);
    EXPECT_TRUE(SuperRainbowManager::ReachedFullChargeFromThisWin());
    EXPECT_TRUE(SuperRainbowManager::IsSuperRainbowActive());

    // A loss while charged sets the next activation ten levels above the present one: 133 + 10 =
    // 143.
    SetLevel(133);
    SuperRainbowManager::HandlePuzzleResult(false);
    EXPECT_TRUE(SuperRainbowManager::WasLostThisPastLevel());
    EXPECT_EQ(NextActivation(), 143);
    EXPECT_FALSE(SuperRainbowManager::IsSuperRainbowActive());
}

TEST(SuperRainbowCurrency, ItsPickupsShowTheSuperRainbowWhileCoinsKeepTheirOwnPicture) {
    EXPECT_EQ(CurrencyPictures::Of(CurrencyType::SuperRainbow), SuperRainbowManager::CurrencyImagePath);
    EXPECT_EQ(CurrencyPictures::Of(CurrencyType::Coins), "");
}

} // namespace
} // namespace velmora::test
