#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/views/PVPLeagueDialogs.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

/// A level-60 player past the matches' introductions, with the local backend, on the last day of a season.
class PVPSeasonReturnTest : public GameFixture {
protected:
    static constexpr int64_t kLastDayOfASeason = 1'798'372'800; // noon UTC, Sunday 27 December 2026
    static constexpr int64_t kDay = 86'400;

    void SetUp() override {
        options = DefaultOptions();
        options.backend = "local";
        options.now = kLastDayOfASeason;
        Launch(options);
        SetSavedLevel(60);
        for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEnterEpisode, Tutorials::PVPEpisodeView,
                                         Tutorials::PVPReward, Tutorials::GDTIntro}) {
            UserTutorials().Complete(tutorial);
        }
        driver.WaitUntil([] { return Manager().ScheduledExpansion() != nullptr; }, "the day's match room");
    }

    /// Made afresh by each launch.
    static PVPManager& Manager() { return PVPManager::Instance(); }

    LaunchOptions options;
};

TEST_F(PVPSeasonReturnTest, APlayerBackDaysAfterTheSeasonEndedHasTheirMatchScoredAndPlaysTheRunningSeason) {
    driver.Run("popups");
    driver.Run("match request");
    driver.Run("match wait");
    ASSERT_TRUE(IsActive(Manager().CurrentMatch()));
    const int endedSeason = Manager().ActiveEvent()->pvpEventId;

    options.now = kLastDayOfASeason + 4 * kDay;
    Launch(options);
    // The home's own dialogs end the match, show its results and the season's last word, and move the player on.
    driver.Run("popups");

    const Ptr<PVPEventMessage> season = Manager().ActiveEvent();
    ASSERT_TRUE(season);
    EXPECT_GT(season->pvpEventId, endedSeason);
    EXPECT_TRUE(IsActive(season));
    ASSERT_TRUE(Manager().UserEvent());
    EXPECT_EQ(Manager().UserEvent()->pvpEventId, season->pvpEventId);
    const Ptr<ExpansionMessage> room = Manager().ScheduledExpansion();
    ASSERT_TRUE(room) << "the running season's room of the day";
    EXPECT_TRUE(ExpansionMessage::IsPVP(room->id));
}

// The season's uncollected rewards come back while they are owed: the home's popups bring the meter and them again.
// Back on them takes them, as their Collect does, so that a closed screen stays closed; it used to close them
// uncollected.
TEST_F(PVPSeasonReturnTest, BackOnTheSeasonsUncollectedRewardsTakesThemAsTheirCollectDoes) {
    driver.Run("popups");
    const Ptr<PVPEventMessage> season = Manager().ActiveEvent();
    ASSERT_TRUE(season && !season->rewards.empty() && season->rewards.front()->levelReward);
    Manager().UserEvent()->points = season->rewards.front()->levelReward->level;
    ASSERT_EQ(Manager().NumberOfUnclaimedRewards(season), 1);
    const int wealth = UserWallet().Coins() + UserWallet().Gems();

    PVPLeagueSeasonResetRewardView::Present({});
    driver.WaitFor("PVPLeagueSeasonResetRewardView");
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("PVPLeagueSeasonResetRewardView");
    EXPECT_EQ(Manager().NumberOfUnclaimedRewards(season), 0);
    EXPECT_GT(UserWallet().Coins() + UserWallet().Gems(), wealth) << "what the tier holds is paid";
}

} // namespace
} // namespace velmora::test
