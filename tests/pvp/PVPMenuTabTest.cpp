#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/user/UserStateMessage.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/PVPTab.h"
#include "support/GameFixture.h"
#include "support/NoonToday.h"
#include "ui/views/ViewManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// At noon today, a level-60 player past the matches' introduction, paired by the local backend, at home in their own
/// room with the match's currency earned and none of it spent.
class PVPMenuTabTest : public GameFixture {
protected:
    void SetUp() override {
        Launch(AtNoonTodayOnTheLocalBackend());
        Saved().level = 60;
        for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEnterEpisode, Tutorials::GDTIntro}) {
            Player().CompleteTutorial(tutorial);
        }
        driver.WaitUntil([] { return PVPManager::Instance().ScheduledExpansion() != nullptr; }, "the day's match room");
        driver.Run("popups");
        driver.Run("match request");
        driver.Run("match wait");
        ASSERT_TRUE(IsActive(PVPManager::Instance().CurrentMatch()));
        driver.Run("match currency 200");
        driver.Advance(1);
    }

    static Ref<BottomMenuHudButtonView> Tab() {
        return Driver::Find("Tabs/PVP")->GetComponent<BottomMenuHudButtonView>();
    }
};

TEST_F(PVPMenuTabTest, FromAnotherRoomTheTabCountsWhatWaitsAndPointsAtTheCellsTheCurrencyBuys) {
    const PVPManager& manager = PVPManager::Instance();
    ASSERT_GE(manager.NumCellsCanBeCompleted(), 1);
    const int waiting = manager.NumberOfUnclaimedRewards() + manager.NumCellsCanBeCompleted();
    EXPECT_EQ(Tab()->BadgeText(), Concat(waiting));
    EXPECT_TRUE(Tab()->ArrowShown());
}

TEST_F(PVPMenuTabTest, TheFirstVisitShowsTheRulesAndThenTheMatchesCard) {
    ASSERT_FALSE(Player().IsTutorialCompleted(Tutorials::PVPEpisodeView));
    driver.Tap("Tabs/PVP");
    driver.WaitFor("PVPInfoDialog");
    EXPECT_TRUE(Player().IsTutorialCompleted(Tutorials::PVPEpisodeView));
    driver.Tap("PVPInfoDialog/Okay");
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the room list");
    EXPECT_EQ(ViewManager::Main()->GetViewComponent<EpisodeView>()->State(), kPVPTab);

    driver.Run("back");
    driver.Advance(1);
    driver.Tap("Tabs/PVP");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("PVPInfoDialog")) << "the rules show once";
}

} // namespace
} // namespace velmora::test
