#include "config/player/Tutorials.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/LocalPairing.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPRequirementsView.h"
#include "pvp/match/views/PVPResultsView.h"
#include "support/GameFixture.h"
#include "support/MatchDays.h"

namespace velmora::test {
namespace {

/// At noon of a match day, a level-60 player past the matches' introductions, paired by the local backend.
class PVPMatchViewsTest : public GameFixture {
protected:
    void SetUp() override {
        Launch(AtNoonOnTheLocalBackend());
        Saved().level = 60;
        for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEnterEpisode, Tutorials::PVPEpisodeView,
                                         Tutorials::PVPReward, Tutorials::GDTIntro}) {
            Player().CompleteTutorial(tutorial);
        }
        ASSERT_TRUE(PairByTheLocalBackend(driver));
    }

    static bool Shown(std::string_view name) {
        const Ref<GameObject> object = Driver::Find(name);
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(PVPMatchViewsTest, APassWearersCardShowsTheGoldFrameAndTheNameInThePasssStyle) {
    const Ptr<PVPOpponentMessage> opponent = GetOpponent(PVPManager::Instance().CurrentMatch());
    ASSERT_TRUE(opponent);
    opponent->latestPurchasedSeasonId = -1;
    PVPResultsView::Present(0, {});
    driver.WaitFor("PVPResultsView");
    driver.Advance(1);

    EXPECT_TRUE(Shown("Pair/Opponent/PassFrame"));
    EXPECT_TRUE(Shown("Pair/Opponent/Names/PassName"));
    EXPECT_FALSE(Shown("Pair/Opponent/Names/Name"));
    EXPECT_EQ(Driver::Texts("Pair/Opponent/Names/PassName"), opponent->name);

    EXPECT_FALSE(Shown("Pair/Player/PassFrame")) << "the player has bought no pass";
    EXPECT_FALSE(Shown("Pair/Player/Names/PassName"));
    EXPECT_TRUE(Shown("Pair/Player/Names/Name"));
}

TEST_F(PVPMatchViewsTest, TheRemindingBriefOfAMatchUnderWayShowsTheOpponentOffersNoSearchAndCanBeClosed) {
    Saved().tutorials[int(Tutorials::PVPReqView)] = false;
    PVPRequirementsView::Present(true);
    driver.WaitFor("PVPRequirementsView");
    driver.Advance(1);
    EXPECT_FALSE(Shown("PVPRequirementsView/Start"));
    EXPECT_TRUE(Shown("Opponent/RealAvatar"));
    EXPECT_EQ(Driver::Texts("Opponent/Names/Name"), GetOpponent(PVPManager::Instance().CurrentMatch())->name);
    driver.Tap("PVPRequirementsView/Close");
    driver.WaitGone("PVPRequirementsView");
}

TEST_F(PVPMatchViewsTest, TheMatchesCardPointsAtItsWayInUntilThePlayerFirstTakesIt) {
    Saved().tutorials[int(Tutorials::PVPEnterEpisode)] = false;
    EpisodeView::Present(0, kPVPTab);
    driver.WaitFor("Active/Buttons/Enter");
    driver.Advance(1);
    EXPECT_TRUE(Shown("Active/Buttons/Enter/EnterHint"));
    driver.Tap("Active/Buttons/Enter");
    EXPECT_TRUE(Player().IsTutorialCompleted(Tutorials::PVPEnterEpisode));
    EXPECT_FALSE(Shown("Active/Buttons/Enter/EnterHint"));
}

} // namespace
} // namespace velmora::test
