/*
 * Checks the rules of the team leagues without any view: which league the trophies give, what it
 * adds to contest coins, and that a season's reward is paid once. SetUp hands a team to
 * TeamListener and keeps the pointer; the tests then change that same object, and
 * TeamLeagueManager works from the new values without another update.
 */
#include "config/player/PlayerWallet.h"
#include "messages/events/RewardMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "support/PlayerFixture.h"
#include "teams/TeamListener.h"
#include "teams/leagues/TeamLeagueManager.h"

namespace velmora::test {
namespace {

class TeamLeagueTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        team = New<TeamProfileJson>();
        team->id = 12;
        team->isContestSupported = true;
        TeamListener::Instance().OnTeamUpdated(team);
    }

    static TeamLeagueManager& Leagues() { return TeamLeagueManager::Instance(); }

    Ptr<TeamProfileJson> team;
};

TEST_F(TeamLeagueTest, TrophiesMakeTheLeague) {
    // Each bound is tried from both sides, such as 499 and 500, and a negative total counts as no
    // league.
    const std::vector<std::pair<int, TeamLeague>> cases = {
        {-5, TeamLeague::NONE},     {499, TeamLeague::NONE},    {500, TeamLeague::BRONZE}, {999, TeamLeague::BRONZE},
        {1000, TeamLeague::SILVER}, {1499, TeamLeague::SILVER}, {1500, TeamLeague::GOLD}};
    for (const auto& [trophies, league] : cases) {
        EXPECT_EQ(TeamLeagueManager::GetLeagueForTrophies(trophies), league) << trophies;
    }
    EXPECT_EQ(TeamLeagueManager::GetIconForLeague(TeamLeague::NONE), "");
    EXPECT_EQ(TeamLeagueManager::GetLocalizationKeyForLeagueShort(TeamLeague::GOLD), "TEAM_LEAGUE_NAME_SHORT:GOLD");
}

TEST_F(TeamLeagueTest, TheLeagueAddsItsShareOfAContestsCoinsRoundingHalvesUp) {
    team->contestTrophies = 600;
    // Bronze adds a quarter: 12.5 of 50 coins, rounded up to 13. Gold below adds the full 50.
    EXPECT_EQ(Leagues().MyRewardCoinBonus(50), 13);
    team->contestTrophies = 1600;
    EXPECT_EQ(Leagues().MyRewardCoinBonus(50), 50);
    team->contestTrophies = 100;
    EXPECT_EQ(Leagues().MyRewardCoinBonus(50), 0);
    TeamListener::Instance().OnTeamUpdated(nullptr);
    EXPECT_EQ(Leagues().MyRewardCoinBonus(50), 0);
}

TEST_F(TeamLeagueTest, ASeasonsCoinsArePaidOnceHoweverOftenTheirDialogComes) {
    team->seasonID = 12;
    team->seasonRewardCoins = 300;
    // The reward belongs to the season before the team's current one. With seasonID 12 that is 11,
    // so a last rewarded season of 11 means it is already paid.
    Leagues().TeamLeaguesMessage().lastRewardedSeasonID = 11;
    EXPECT_TRUE(Leagues().GetSeasonBonusRewardClaimed());
    EXPECT_EQ(Leagues().ClaimSeasonReward(), 0);

    Leagues().TeamLeaguesMessage().lastRewardedSeasonID = 10;
    // Read before the claims, so that the wallet is checked by its difference: two claims may add
    // 300 just once.
    const int coins = UserWallet().Coins();
    ASSERT_TRUE(Leagues().GetEligibleForPreviousSeasonReward());
    EXPECT_EQ(Leagues().ClaimSeasonReward(), 300);
    EXPECT_EQ(Leagues().ClaimSeasonReward(), 0) << "a second dialog of the same season pays nothing";
    EXPECT_EQ(UserWallet().Coins(), coins + 300);
    EXPECT_EQ(Leagues().TeamLeaguesMessage().lastRewardedSeasonID, 11);

    // Season 13 would now be due, as 11 was the last one paid, so it is the lack of coins that
    // rules the reward out.
    team->seasonRewardCoins = 0;
    team->seasonID = 14;
    EXPECT_FALSE(Leagues().GetEligibleForPreviousSeasonReward());
}

} // namespace
} // namespace velmora::test
