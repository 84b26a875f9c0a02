#include "lte/diy/DiyFTUEView.h"
#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "driver/HomeDriver.h"
#include "home/HomeController.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYManager.h"
#include "messages/user/UserStateMessage.h"
#include "support/GameFixture.h"
#include "ui/views/ViewManager.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// Noon on 12 January 2027, the second day of the first sofa workshop.
constexpr int64_t kWorkshopRuns = 1'799'755'200;

/// A level-25 player on a day when the first workshop runs, stopped at the workshop's introduction.
class DiyFTUEViewTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LaunchOptions options = DefaultOptions();
        options.now = kWorkshopRuns;
        options.backend = "local";
        options.dataFolder /= "diy-tutorial";
        std::filesystem::remove_all(options.dataFolder);
        Launch(options);
        driver.Run("player 25");
        driver.Advance(3);
        driver.Run("popups DiyFTUEView/Intro1");
    }

    static void Forget(std::initializer_list<Tutorials> tutorials) {
        for (const Tutorials tutorial : tutorials) {
            App::User().User()->tutorials[int(tutorial)] = false;
        }
    }
};

TEST_F(DiyFTUEViewTest, TheIntroductionsTwoPagesLeadToTheWorkshopTabWhoseTapEndsItAndOpensTheWorkshop) {
    ASSERT_TRUE(Driver::Find("DiyFTUEView/Intro1"));
    AppUser& user = App::User();
    const Ref<HUDView> hud = HomeController::Instance()->HUD();
    EXPECT_TRUE(hud->TutorialActive());
    driver.Advance(1);
    driver.Tap("DiyFTUEView/Intro1/Card/Panel/Next");
    ASSERT_TRUE(driver.WaitFor("DiyFTUEView/Intro2"));
    EXPECT_FALSE(Driver::Find("DiyFTUEView/Intro1"));
    driver.Advance(1);
    driver.Tap("DiyFTUEView/Intro2/Card/Panel/Next");
    driver.Advance(1);
    const Ref<BottomMenuHudView> menu = hud->BottomMenuHUD();
    ASSERT_TRUE(menu->DIYTutorialActive()) << "the workshop's tab is spotlit";
    EXPECT_TRUE(hud->TutorialActive());
    EXPECT_FALSE(user.IsTutorialCompleted(Tutorials::FirstDIY));

    driver.Tap("Bar/Tabs/DIY");
    EXPECT_TRUE(user.IsTutorialCompleted(Tutorials::FirstDIY));
    EXPECT_FALSE(menu->DIYTutorialActive());
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the list of rooms");
    EXPECT_TRUE(ViewManager::Main()->GetViewComponent<EpisodeView>()->IsDIY()) << "the list, not the room at once";
    EXPECT_EQ(LTEExpansionID(), 0);
}

TEST_F(DiyFTUEViewTest, AStepEndsOnlyWhileItShowsAndTheLastWordEndsTheThreeSofaSteps) {
    PassEveryHomePopup(driver);
    const Ref<DiyFTUEView> view = GetDiyFTUE();
    ASSERT_TRUE(view);
    AppUser& user = App::User();

    Forget({Tutorials::DIYHud, Tutorials::DIYPlayLevel, Tutorials::DIYSlider});
    view->FinishDIYHudButtonTutorial();
    view->FinishDIYPlayLevelTutorial();
    view->FinishDIYSliderTutorial();
    EXPECT_FALSE(user.IsTutorialCompleted(Tutorials::DIYHud)) << "a stray finish completes nothing";
    EXPECT_FALSE(user.IsTutorialCompleted(Tutorials::DIYPlayLevel));
    EXPECT_FALSE(user.IsTutorialCompleted(Tutorials::DIYSlider));

    view->ShowDIYQuestIconTutorial();
    EXPECT_FALSE(view->IsFTUEActive()) << "the quest note holds nothing";
    view->Config(HomeController::Instance()->HUD());
    EXPECT_TRUE(Driver::Find("DiyFTUEView/QuestIcon")) << "and setting the view up leaves it as it is";

    Forget({Tutorials::DIYSelectChair, Tutorials::DIYCustomOption, Tutorials::DIYFinalMessage});
    view->ShowDIYChairFinalTutorial();
    ASSERT_TRUE(view->IsFTUEActive());
    view->FinishDIYChairFinalTutorial();
    EXPECT_TRUE(user.IsTutorialCompleted(Tutorials::DIYFinalMessage));
    EXPECT_TRUE(user.IsTutorialCompleted(Tutorials::DIYCustomOption)) << "a player who skipped the pointer";
    EXPECT_TRUE(user.IsTutorialCompleted(Tutorials::DIYSelectChair));
    view->ShowDIYChairFinalTutorial();
    EXPECT_FALSE(view->IsFTUEActive()) << "the last word is said once";
}

TEST_F(DiyFTUEViewTest, WhileTheSofaCornerIsPointedAtOnlyItsTapGoesThroughAndEndsTheStep) {
    PassEveryHomePopup(driver);
    const Ref<DiyFTUEView> view = GetDiyFTUE();
    ASSERT_TRUE(view);
    Forget({Tutorials::DIYSelectChair});
    view->ShowDIYSelectChairTutorial();
    const Ref<HUDView> hud = HomeController::Instance()->HUD();
    ASSERT_TRUE(hud->FeatureTutorialActive());
    const int64_t corner = DIYManager::DIYTutorialCell();
    EXPECT_FALSE(hud->TutorialTakesCellTap(corner + 1)) << "another cell waits";
    EXPECT_FALSE(App::User().IsTutorialCompleted(Tutorials::DIYSelectChair));
    EXPECT_TRUE(hud->TutorialTakesCellTap(corner));
    EXPECT_TRUE(App::User().IsTutorialCompleted(Tutorials::DIYSelectChair));
    EXPECT_FALSE(view->InDIYSelectChairTutorial());

    Forget({Tutorials::DIYSelectChair});
    view->ShowDIYSelectChairTutorial();
    ASSERT_TRUE(hud->FeatureTutorialActive());
    driver.Run("visit 463");
    driver.Advance(1);
    EXPECT_FALSE(hud->FeatureTutorialActive()) << "the kitchen's cells take taps";
    EXPECT_FALSE(App::User().IsTutorialCompleted(Tutorials::DIYSelectChair)) << "the step waits for the parlour";
}

} // namespace
} // namespace velmora::test
