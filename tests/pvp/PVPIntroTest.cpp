/*
 * Walks a new player through the matches' introduction in the running game, along its two ways
 * out. On the first, the card's button hands over to a guided tap on the matches' tab, and that
 * tap completes the tutorial; on the second, the room button completes it and leads to the
 * career's rooms. Both begin by disabling the HUD and showing the intro.
 */
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "hud/HUDButtons.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPFTUEView.h"
#include "support/GameFixture.h"
#include "support/MatchDays.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// At noon of a match day, a level-60 player who has not met the matches yet, with the local backend.
class PVPIntroTest : public GameFixture {
protected:
    // Waits until the day's room is known, since the launch alone does not promise that it is
    // already there.
    void SetUp() override {
        Launch(AtNoonOnTheLocalBackend());
        SetSavedLevel(60);
        UserTutorials().Complete(Tutorials::GDTIntro);
        driver.WaitUntil([] { return PVPManager::Instance().ScheduledExpansion() != nullptr; }, "the day's match room");
    }

    static Ref<BottomMenuHudView> Menu() { return HUDView::AtHome()->BottomMenuHUD(); }
    static Ref<BottomMenuHudButtonView> Tab() {
        return Driver::Find("Bar/Tabs/PVP")->GetComponent<BottomMenuHudButtonView>();
    }
};

TEST_F(PVPIntroTest, TheIntroHandsOverToTheMatchesTabWhoseTapEndsItAndOpensTheMatches) {
    // As the home's tutorial step starts it.
    const Ref<PVPFTUEView> intro = PVPFTUEView::Get();
    ASSERT_TRUE(intro);
    HUDView::AtHome()->DisableHUD();
    intro->ShowIntroTutorial();
    driver.WaitFor("PVPFTUEView/IntroTutorial/Card/Go");
    driver.Tap("PVPFTUEView/IntroTutorial/Card/Go");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("PVPFTUEView/IntroTutorial"));
    // Completion belongs to the tap on the tab, not to this button, so the tutorial stays open
    // while the arrow and the guide point there.
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::PVPIntro)) << "the intro goes on at the tab";
    EXPECT_TRUE(Menu()->FeatureTabTutorialActive(kPVPTab));
    EXPECT_TRUE(Tab()->ArrowShown());
    EXPECT_TRUE(HUDView::AtHome()->Guide().TutorialActive());

    driver.Tap("Bar/Tabs/PVP");
    // Checked right after the tap, before waiting for the dialog: completing the tutorial must not
    // depend on the dialog having opened.
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::PVPIntro));
    EXPECT_FALSE(Menu()->FeatureTabTutorialActive(kPVPTab));
    EXPECT_FALSE(HUDView::AtHome()->Guide().TutorialActive());
    driver.WaitFor("PVPInfoDialog");
    EXPECT_EQ(Menu()->SelectedTab(), "PVP");
}

TEST_F(PVPIntroTest, TheRoomButtonEndsTheIntroAndOpensTheCareersRooms) {
    const Ref<PVPFTUEView> intro = PVPFTUEView::Get();
    ASSERT_TRUE(intro);
    HUDView::AtHome()->DisableHUD();
    intro->ShowIntroTutorial();
    driver.WaitFor("PVPFTUEView/IntroTutorial/Card/Go");
    // Pressed through its handler while the intro's card is still up, so the intro has to end
    // without its own button being used.
    HUDView::AtHome()->Buttons().OnRoomButtonPressed();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::PVPIntro));
    EXPECT_FALSE(intro->IsFTUEActive());
    const Ref<GameObject> list = driver.WaitFor("EpisodeView");
    // The list must open on the career's rooms, not on the matches' tab that the intro was about.
    EXPECT_EQ(list->GetComponent<EpisodeView>()->State(), EpisodeViewState::Career);
}

} // namespace
} // namespace velmora::test
