/*
 * Plays through the league dialogs on the driver: the end of a season, the medal on a team's row,
 * the contest rewards, the tutorial and the layout of its pages. Each test sets fields of the team
 * that SetUp gave to TeamListener, opens a view, waits for it by name and then looks up its nodes
 * by path. The trophies choose the branch: 1600 is gold, 1100 silver and 100 no league. Views must
 * be waited for before a tap, since they come up over time.
 */
#include "app/localization/Languages.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerSettings.h"
#include "config/player/Tutorials.h"
#include "driver/Gallery.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "services/time/TimeUtils.h"
#include "support/GameFixture.h"
#include "teams/TeamListener.h"
#include "teams/contest/views/TeamContestRewardInfoView.h"
#include "teams/leagues/TeamLeagueDialogs.h"
#include "teams/leagues/TeamLeagueFTUEView.h"
#include "teams/leagues/TeamLeagueIconDisplay.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "teams/views/JoinTeamTabView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// A player in a gold team of the contests.
class TeamLeagueViewsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        team = New<TeamProfileJson>();
        team->id = 12;
        team->isContestSupported = true;
        team->contestTrophies = 1600;
        // An end in the future leaves the season running, so that its countdown has time to show.
        team->seasonEndTimeUtc = TimeUtils::Now() + 86400;
        TeamListener::Instance().OnTeamUpdated(team);
    }

    Ptr<TeamProfileJson> team;
};

TEST_F(TeamLeagueViewsTest, AnEndedGoldSeasonPaysItsCoinsAndThenTellsOfTheNewSeason) {
    team->seasonID = 12;
    team->seasonRewardCoins = 300;
    // With season 12 current and 10 the last one paid, the 300 coins of season 11 are due.
    TeamLeagueManager::Instance().TeamLeaguesMessage().lastRewardedSeasonID = 10;
    // False does not mean that nothing was shown: the reward dialog comes up all the same.
    EXPECT_FALSE(TeamLeagueManager::Instance().ShowEndOfGoldSeasonIfNeeded()) << "the chain goes on";
    driver.WaitFor("TeamLeagueSeasonResetRewardView");
    driver.Advance(1);
    driver.Tap("TeamLeagueSeasonResetRewardView/Panel/Okay");
    driver.WaitFor("TeamLeagueSeasonDialog");
    driver.Advance(1);
    // One dialog serves both occasions. After a season's end it shows Reset; opened with
    // Present(false), as in the next test, it shows MidSeason.
    EXPECT_TRUE(Driver::Shown("TeamLeagueSeasonDialog/Panel/Reset"));
    EXPECT_FALSE(Driver::Shown("TeamLeagueSeasonDialog/Panel/MidSeason"));
    EXPECT_EQ(Driver::Texts("TeamLeagueSeasonDialog/Panel/Footer"),
              Localize("TEAM_LEAGUE_SEASON_DIALOG:FOOTER", TeamLeagueManager::GoldTrophyResetAppStringArg(), 2));
}

TEST_F(TeamLeagueViewsTest, ATeamsRowWearsItsLeaguesMedalWhichNamesTheLeagueAndATeamOutsideTheLeaguesNone) {
    TeamLeagueSeasonView::Present(false);
    // The open dialog is borrowed as a parent for the rows. They need an active one, or the medal
    // could not be active in the hierarchy.
    const Ref<GameObject> parent = driver.WaitFor("TeamLeagueSeasonDialog");
    driver.Advance(1);
    EXPECT_TRUE(Driver::Shown("TeamLeagueSeasonDialog/Panel/MidSeason"));
    EXPECT_NE(Driver::Texts("TeamLeagueSeasonDialog/Panel/MidSeason/Countdown"), "-");

    const Ref<TeamCellView> gold = TeamCellView::CreateNoRank(parent, team, {});
    auto plain = New<TeamProfileJson>();
    plain->id = 13;
    plain->isContestSupported = true;
    plain->contestTrophies = 100;
    const Ref<TeamCellView> none = TeamCellView::CreateNoRank(parent, plain, {});
    driver.Advance(0.5);
    const Ref<Transform> medal = gold->GetTransform()->Find("Badge/League");
    ASSERT_TRUE(medal);
    EXPECT_TRUE(medal->GetGameObject()->ActiveInHierarchy());
    // Asks for the medal's own state, so a hidden parent cannot make this pass. The node is there
    // for a team without a league too; it is just switched off.
    EXPECT_FALSE(none->GetTransform()->Find("Badge/League")->GetGameObject()->ActiveSelf());

    medal->GetGameObject()->GetComponent<Button>()->Click();
    driver.Advance(0.3);
    EXPECT_EQ(Driver::Texts(*medal->GetGameObject()), Localize("TEAM_LEAGUE_NAME:GOLD"));
    medal->GetGameObject()->GetComponent<Button>()->Click();
    driver.Advance(1);
    EXPECT_EQ(Driver::Texts(*medal->GetGameObject()), "") << "a second tap closes it";
}

TEST_F(TeamLeagueViewsTest, ThePlacesRewardsShowSignedAndAReducedTeamMovesAFifthOfTheTrophies) {
    // Sets the flag before the dialog is presented, then reads the trophies from first place to
    // last. The dialog is left open for the caller to look at.
    const auto places = [this](bool reduced) {
        team->isContestReducedRewards = reduced;
        TeamContestRewardInfoView::Present();
        driver.WaitFor("TeamContestRewardInfoDialog");
        driver.Advance(1);
        std::vector<std::string> trophies;
        for (int place = 1; place <= TeamContestRewardInfoView::kPlaces; ++place) {
            trophies.push_back(
                Driver::Texts(Concat("TeamContestRewardInfoDialog/Panel/Rewards/Place", place, "/Trophies")));
        }
        return trophies;
    };
    EXPECT_EQ(places(false), (std::vector<std::string>{"+100", "+50", "-25", "-50", "-100"}));
    EXPECT_TRUE(Driver::Shown("TeamContestRewardInfoDialog/Panel/League/GOLD"));
    EXPECT_FALSE(Driver::Shown("TeamContestRewardInfoDialog/Panel/League/None"));
    EXPECT_TRUE(Driver::Shown("TeamContestRewardInfoDialog/Panel/Season")) << "a gold team sees its season's time";
    // The first dialog has to be gone before the second call, or WaitFor could find it and read
    // the old figures.
    Driver::Find("TeamContestRewardInfoDialog")->GetComponent<TeamContestRewardInfoView>()->HideDialog();
    driver.WaitGone("TeamContestRewardInfoDialog");
    // A fifth of each figure above, with its sign kept: +100 becomes +20 and -25 becomes -5.
    EXPECT_EQ(places(true), (std::vector<std::string>{"+20", "+10", "-5", "-10", "-20"}));
}

TEST_F(TeamLeagueViewsTest, AGoldTeamsTutorialRunsThroughItsDialogsAndPanelsToItsEndOnce) {
    // True tells that the tutorial has started. The null callback stands for no follow-up.
    ASSERT_TRUE(TeamLeagueManager::Instance().ShowTeamLeaguesFTUEIfNeeded(false, nullptr));
    driver.WaitFor("TeamLeagueFTUEView");
    EXPECT_TRUE(TeamLeagueFTUEView::Instance());
    // A gold team gets the promotion dialog over the tutorial view first. Its Okay uncovers the
    // Gold panel, whose Next leads to the season dialog, and closing that ends the tutorial.
    driver.WaitFor("TeamLeaguePromoteDialog");
    driver.Advance(1);
    driver.Tap("TeamLeaguePromoteDialog/Panel/Okay");
    driver.WaitGone("TeamLeaguePromoteDialog");
    driver.Advance(0.5);
    EXPECT_TRUE(Driver::Shown("TeamLeagueFTUEView/Panel/Gold"));
    EXPECT_EQ(Driver::Texts("TeamLeagueFTUEView/Panel/Gold/Seasons"),
              Localize("TEAM_LEAGUE_FTUE:GOLD_LEAGUE", TeamLeagueManager::GoldTrophyResetAppStringArg(), 2));
    driver.Tap("TeamLeagueFTUEView/Panel/Gold/Next");
    driver.WaitFor("TeamLeagueSeasonDialog");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("TeamLeagueFTUEView/Panel/Gold"));
    driver.Tap("TeamLeagueSeasonDialog/Panel/Okay");
    driver.WaitGone("TeamLeagueFTUEView");
    // The instance goes with the view, so it tells whether the tutorial is running.
    EXPECT_FALSE(TeamLeagueFTUEView::Instance());
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::TeamLeagues));
    EXPECT_FALSE(TeamLeagueManager::Instance().ShowTeamLeaguesFTUEIfNeeded(false, nullptr)) << "once";
}

TEST_F(TeamLeagueViewsTest, TheBackKeyEndsTheTutorialForGoodAndItsFollowUpRunsOnce) {
    team->contestTrophies = 1100;
    int followUps = 0;
    // The callback refers to a local counter, which is sound because the test waits for the view
    // to go before it ends. The count would show a follow-up that was skipped as well as one that
    // ran twice.
    ASSERT_TRUE(TeamLeagueManager::Instance().ShowTeamLeaguesFTUEIfNeeded(true, [&] { ++followUps; }));
    driver.WaitFor("TeamLeagueFTUEView");
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("TeamLeagueFTUEView");
    EXPECT_EQ(followUps, 1);
    // Leaving early counts as completing, so the tutorial is not offered again.
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::TeamLeagues));
    EXPECT_FALSE(TeamLeagueManager::Instance().ShowTeamLeaguesFTUEIfNeeded(false, nullptr)) << "back at the next visit";
}

TEST_F(TeamLeagueViewsTest, ANewMemberOfASilverTeamIsToldItsLeagueAndItsCoinBonus) {
    team->contestTrophies = 1100;
    // Passing true selects the Joined panel, which names the league and its bonus; the test below
    // passes false and gets Intro for a team without a league.
    TeamLeagueFTUEView::Present(true);
    driver.WaitFor("TeamLeagueFTUEView");
    driver.Advance(1);
    ASSERT_TRUE(Driver::Shown("TeamLeagueFTUEView/Panel/Joined"));
    EXPECT_EQ(Driver::Texts("TeamLeagueFTUEView/Panel/Joined/League"),
              Localize("TEAM_LEAGUE_FTUE:NEW_LEAGUE_STEP1_TEXT1", Localize("TEAM_LEAGUE_NAME_SHORT:SILVER")));
    // Silver's bonus of 50 lies between the quarter that bronze adds and the whole that gold adds.
    EXPECT_EQ(Driver::Texts("TeamLeagueFTUEView/Panel/Joined/Earn/Bonus"),
              Localize("TEAM_LEAGUE_FTUE:NEW_LEAGUE_STEP1_TEXT2", 50));
    driver.Tap("TeamLeagueFTUEView/Panel/Joined/Next");
    driver.WaitFor("TeamLeagueInfoDialog");
}

// The leagues' dialog, the tutorial's second page for a team outside the leagues, stood taller than a tablet leaves
// under its counters, and shrank to four fifths of the size of the page before it.
TEST_F(TeamLeagueViewsTest, EveryPageOfTheLeaguesTutorialStandsAtOneSizeOnEachShape) {
    OnEachShape([this](DeviceShape) {
        // The team is set and announced again for each shape, so that no run leans on what the one
        // before it left behind.
        team->contestTrophies = 100;
        TeamListener::Instance().OnTeamUpdated(team);
        TeamLeagueFTUEView::Present(false);
        driver.WaitFor("TeamLeagueFTUEView");
        driver.Advance(1);
        ASSERT_TRUE(Driver::Shown("TeamLeagueFTUEView/Panel/Intro"));
        // Taken before the tap, while the first page is still the one on show.
        const float first = Driver::Find("TeamLeagueFTUEView")->GetTransform()->LocalScale().y;
        driver.Tap("TeamLeagueFTUEView/Panel/Intro/Next");
        const Ref<GameObject> leagues = driver.WaitFor("TeamLeagueInfoDialog");
        driver.Advance(1);
        EXPECT_FLOAT_EQ(leagues->GetTransform()->LocalScale().y, first);
        // The comparison above would also pass if both pages shrank alike; this one rules that
        // out.
        EXPECT_FLOAT_EQ(first, 1.0f) << "the first page stands at its size";
    });
}

// Side by side, each league has a narrow card: its name and what it pays read whole in every language.
TEST_F(TeamLeagueViewsTest, TheLeaguesDialogReadsWholeInEveryLanguage) {
    for (const Language& language : kLanguages) {
        // Set before the dialog is presented, so that it is built with the texts of this language.
        UserSettings().SetLanguageCode(std::string(language.code));
        TeamLeagueInfoView::Present({});
        const Ref<GameObject> leagues = driver.WaitFor("TeamLeagueInfoDialog");
        driver.Advance(1);
        // An expectation and not an assertion, so that one bad language does not keep the others
        // from being checked.
        EXPECT_THAT(Gallery::Flaws(*leagues), testing::IsEmpty()) << language.code;
        // Removed outright, with time for it to go, so that the next WaitFor finds the new dialog
        // and not the one in the previous language.
        Destroy(leagues);
        driver.Advance(0.5);
    }
}

} // namespace
} // namespace velmora::test
