/*
 * Shows that the results screen dresses each of its two cards by whether that person has a pass.
 * The set-up launches the game, brings the player past the introductions and only then pairs them;
 * the test changes that match's opponent and opens the screen.
 */
#include "pvp/match/views/PVPResultsView.h"
#include "config/player/Tutorials.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/LocalPairing.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "support/GameFixture.h"
#include "support/NoonToday.h"

namespace velmora::test {
namespace {

/// At noon today, a level-60 player past the matches' introductions, paired by the local backend.
class PVPResultsViewTest : public GameFixture {
protected:
    void SetUp() override {
        Launch(AtNoonTodayOnTheLocalBackend());
        Saved().level = 60;
        for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEnterEpisode, Tutorials::PVPEpisodeView,
                                         Tutorials::PVPReward, Tutorials::GDTIntro}) {
            Player().CompleteTutorial(tutorial);
        }
        ASSERT_TRUE(PairByTheLocalBackend(driver));
    }

    // A missing object and an inactive one both count as not shown. Each of the three names
    // checked below is expected on one card and not on the other.
    static bool Shown(std::string_view name) {
        const Ref<GameObject> object = Driver::Find(name);
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(PVPResultsViewTest, APassWearersCardShowsTheGoldFrameAndTheNameInThePasssStyle) {
    const Ptr<PVPOpponentMessage> opponent = GetOpponent(PVPManager::Instance().CurrentMatch());
    ASSERT_TRUE(opponent);
    // This is the only change that makes the opponent a pass wearer, and it comes before Present
    // so that the card is filled from it.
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

} // namespace
} // namespace velmora::test
