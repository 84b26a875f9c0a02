#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "support/GameFixture.h"
#include "support/RunningSweepstakes.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/SweepstakesButton.h"
#include "sweepstakes/views/SweepstakesEventDialogs.h"
#include "sweepstakes/views/SweepstakesView.h"

namespace velmora::test {
namespace {

/// A player at level 30 at home while a sweepstakes runs for five more days, its popup not seen yet.
class SweepstakesPopupTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RunSweepstakes();
    }

    Ref<GameObject> PresentPopup() {
        SweepstakesPopupView::Present();
        driver.Advance(1);
        return Driver::Find("SweepstakesPopupDialog");
    }

    static std::string Number(int amount) { return LocalizationManager::Instance().GetStringForNumber(amount); }

    static bool CloseShows() {
        const Ref<GameObject> close = Driver::Find("SweepstakesPopupDialog/CloseCorner");
        return close && close->ActiveInHierarchy();
    }
};

// The first showing leads into the tutorial by its Enter, but a player who does not want to join says no to it; the
// button on the HUD still leads in later.
TEST_F(SweepstakesPopupTest, APlayerWhoHasNotJoinedCanCloseThePopupOrLeaveItByBack) {
    for (const bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "by back" : "by its close button");
        App::User().Saved(kSavedSweepstakes)->eventLiveShown = false;
        ASSERT_TRUE(PresentPopup());
        ASSERT_FALSE(HasCompletedTutorial(Tutorials::SweepstakesV2FTUE));
        EXPECT_TRUE(CloseShows());
        if (byBack) {
            driver.Back();
        } else {
            driver.Tap("SweepstakesPopupDialog/CloseCorner/Close");
        }
        driver.Advance(1);
        EXPECT_FALSE(Driver::Find("SweepstakesPopupDialog"));
        EXPECT_TRUE(App::User().Saved(kSavedSweepstakes)->eventLiveShown)
            << "the HUD's button shows the event from now on";
        EXPECT_FALSE(HasCompletedTutorial(Tutorials::SweepstakesV2FTUE)) << "closing is not joining";
    }
}

// A player who knows the sweepstakes and has no ticket is reminded at the HUD's button as the popup closes. The
// dialog that the button opens covers the button: the reminder stood on under it, still holding the HUD.
TEST_F(SweepstakesPopupTest, TheReminderAtTheHUDsButtonGoesWhenTheDialogOpens) {
    for (const Tutorials step :
         {Tutorials::SweepstakesV2FTUE, Tutorials::SweepstakesV2Dialog, Tutorials::SweepstakesV2RewardMeter,
          Tutorials::SweepstakesV2Leaderboard, Tutorials::SweepstakesV2Timer}) {
        UserTutorials().Complete(step);
    }
    App::User().Saved(kSavedSweepstakes)->eventLiveShown = false;
    ASSERT_TRUE(PresentPopup());
    driver.Back();
    driver.Advance(1);
    ASSERT_TRUE(SweepstakesFTUEView::Current() && SweepstakesFTUEView::Current()->IsShown());
    driver.Tap("SweepstakesHUDButton/Button");
    driver.Advance(2);
    ASSERT_TRUE(Driver::Find("SweepstakesDialog"));
    EXPECT_FALSE(SweepstakesFTUEView::Current()->IsShown()) << "the reminder stood on under the dialog";
    EXPECT_FALSE(Driver::Find("SweepstakesHUDButton/SpotlightOnly")) << "the button's spotlight stood on";
    const Ref<GameObject> close = Driver::Find("SweepstakesDialog/Close");
    ASSERT_TRUE(close);
    EXPECT_TRUE(Driver::CanBeTapped(*close));
    driver.Back();
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("SweepstakesDialog"));
    EXPECT_FALSE(SweepstakesFTUEView::Current()->IsShown()) << "the reminder came back once the dialog closed";
}

// The rules named two amounts of gems with nothing to say what either was: each is named as the draw's prize it is.
TEST_F(SweepstakesPopupTest, TheRulesNameTheSecondAndThirdPrizesBesideTheirGems) {
    App::State()->userConfig->sweepstakes->secondPrizeGems = 1000;
    App::State()->userConfig->sweepstakes->thirdPrizeGems = 500;
    SweepstakesView::PresentInfo();
    driver.Advance(1);
    const std::string prizes = "SweepstakesInfoDialog/Rules/Prizes";
    ASSERT_TRUE(Driver::Find(prizes));
    const int second = SweepstakesManager::Instance().SecondPrizeGemCount();
    const int third = SweepstakesManager::Instance().ThirdPrizeGemCount();
    ASSERT_GT(second, third);
    EXPECT_EQ(Driver::Texts(prizes + "/Second"), Concat("Second prize | ", Number(second), " gems"));
    EXPECT_EQ(Driver::Texts(prizes + "/Third"), Concat("Third prize | ", Number(third), " gems"));
}

} // namespace
} // namespace velmora::test
