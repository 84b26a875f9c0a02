/*
 * Drives a launched game through the workshop's tutorial, mostly by tapping named objects and then
 * checking the saved tutorial flags, what the HUD lets through and which view is open. The fixture
 * starts from an empty data folder on a fixed day and stops at the first page, so a test either
 * walks on from there or passes the popups and opens a later step itself. A step's state lives in
 * two places, the saved flag and the view that shows it, and the tests set flags back with Forget
 * before they show a step again. Game time moves only when the driver advances or waits, which is
 * why taps and checks stand between such calls.
 */
#include "lte/diy/DiyFTUEView.h"
#include "app/backend/WebSocketManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/HomeDriver.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/net/Network.h"
#include "engine/scene/Transform.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/RoomLooks.h"
#include "home/cells/CellBehaviour.h"
#include "hud/HUDButtons.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYManager.h"
#include "support/GameFixture.h"
#include "teams/TeamManager.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/ftue/TeamFtueView.h"
#include "ui/views/ViewManager.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// Noon on 12 January 2027, the second day of the first sofa workshop.
constexpr int64_t kWorkshopRuns = 1'799'755'200;

/// A level-25 player (or one of the given level) on a day when the first workshop runs, stopped at the workshop's
/// introduction.
class DiyFTUEViewTest : public GameFixture {
protected:
    // The level is a parameter so that a derived fixture can run the same set-up for a player who
    // meets another feature's minimum level.
    explicit DiyFTUEViewTest(int level = 25) : _level(level) {}

    void SetUp() override {
        GameFixture::SetUp();
        LaunchOptions options = DefaultOptions();
        // The clock, the backend and the folder are part of the launch options, so they must be
        // settled before Launch reads them.
        options.now = kWorkshopRuns;
        options.backend = "local";
        options.dataFolder /= "diy-tutorial";
        // Tutorial flags are saved between launches. A folder left by an earlier run could hold a
        // finished introduction, and the wait for its first page would then fail, so the folder is
        // emptied before the game starts.
        std::filesystem::remove_all(options.dataFolder);
        Launch(options);
        // The level is put into the driver's command, so the default fixture runs "player 25".
        driver.Run(Format("player {0}", _level));
        driver.Advance(3);
        driver.Run("popups DiyFTUEView/Intro1");
    }

    /// An angle in degrees as a turn from -180 to 180.
    static float Turn(float degrees) { return std::remainder(degrees, 360.0f); }

    // Marks the given steps as not done in the save. It changes no view: a step that should appear
    // again has to be shown or reached afterwards.
    static void Forget(std::initializer_list<Tutorials> tutorials) {
        for (const Tutorials tutorial : tutorials) {
            SetSavedTutorial(tutorial, false);
        }
    }

    /// Takes the player into the workshop's room, where the note at the slider holds the HUD.
    Ref<DiyFTUEView> EnterTheWorkshopAtItsSliderStep() {
        // The fixture stands at the introduction, which would cover the tab, so the popups are
        // passed before anything is tapped.
        PassEveryHomePopup(driver);
        // The steps that come before the slider are marked done, so that none of them shows up in
        // its place on the way into the room.
        for (const Tutorials done : {Tutorials::FirstDIY, Tutorials::DIYHud, Tutorials::DIYPlayLevel}) {
            UserTutorials().Complete(done);
        }
        // The slider's own flag is set back last, whatever the popups passed above did to it,
        // because a finished step would not be shown.
        Forget({Tutorials::DIYSlider});
        driver.Tap("Bar/Tabs/DIY");
        const Ref<HomeController> home = HomeController::Instance();
        driver.WaitUntil(
            [&home] {
                // The id is 0 until a workshop room has been chosen, so the first test keeps an
                // unset id from counting as a match. The other two wait until that room is the
                // active one and has finished loading.
                return LTEExpansionID() > 0 && home->ActiveExpansionID() == LTEExpansionID() && !home->Loading();
            },
            "the workshop's room");
        driver.Run("skip");
        driver.Run("popups DiyFTUEView/Slider");
        return GetDiyFTUE();
    }

private:
    int _level;
};

/// The same on a day when the player may also join a team, with the team tab in the menu.
class DiyFTUEViewTeamPlayerTest : public DiyFTUEViewTest {
protected:
    // Taking the level from TeamManager keeps the player just old enough for teams if that minimum
    // changes.
    DiyFTUEViewTeamPlayerTest() : DiyFTUEViewTest(TeamManager::MinLevel) {}
};

// Walks the whole introduction by taps. The saved flag must still be unset after both pages, since
// only the tap on the lit tab completes the step. A player who leaves between the pages and the
// tab has therefore not finished it.
TEST_F(DiyFTUEViewTest, TheIntroductionsTwoPagesLeadToTheWorkshopTabWhoseTapEndsItAndOpensTheWorkshop) {
    ASSERT_TRUE(Driver::Find("DiyFTUEView/Intro1"));
    const Ref<HUDView> hud = HomeController::Instance()->HUD();
    EXPECT_TRUE(hud->Guide().TutorialActive());
    driver.Advance(1);
    driver.Tap("DiyFTUEView/Intro1/Card/Panel/Next");
    ASSERT_TRUE(driver.WaitFor("DiyFTUEView/Intro2"));
    EXPECT_FALSE(Driver::Find("DiyFTUEView/Intro1"));
    driver.Advance(1);
    driver.Tap("DiyFTUEView/Intro2/Card/Panel/Next");
    driver.Advance(1);
    const Ref<BottomMenuHudView> menu = hud->BottomMenuHUD();
    ASSERT_TRUE(menu->DIYTutorialActive()) << "the workshop's tab is spotlit";
    EXPECT_TRUE(hud->Guide().TutorialActive());
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::FirstDIY));

    driver.Tap("Bar/Tabs/DIY");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::FirstDIY));
    EXPECT_FALSE(menu->DIYTutorialActive());
    // The view opens some time after the tap, so the test waits for it before reading from it.
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the list of rooms");
    EXPECT_TRUE(ViewManager::Main()->GetViewComponent<EpisodeView>()->IsDIY()) << "the list, not the room at once";
    // No room has been entered yet, so there is no workshop expansion id to report.
    EXPECT_EQ(LTEExpansionID(), 0);
}

// The team flow's last step may be waiting at the team tab, offline, when the introduction lights the workshop's tab:
// its arrow would point at a tab in the shade, which takes no presses.
TEST_F(DiyFTUEViewTeamPlayerTest, WhileTheWorkshopsTabIsLitTheTeamTabsArrowWaitsAndTheLitTabLeadsOn) {
    // The connection is cut first and the drop awaited, because the team flow must reach its last
    // step while the player is offline.
    Network::OverrideReachability(false);
    driver.WaitUntil([] { return !WebSocketManager::Instance().IsConnected(); }, "the socket to drop");
    // With the first team tutorial done and the extended introduction set back, StartFtue has a
    // flow to start. The assertion below stops the test if it does not.
    UserTutorials().Complete(Tutorials::TeamFtue);
    Forget({Tutorials::ExtendedTeamIntro});
    ASSERT_TRUE(TeamFtueManager::Instance().StartFtue());
    driver.WaitUntil([] { return TeamFtueView::PointsAtTeamButton(); }, "the team flow's last step");
    const Ref<GameObject> teams = Driver::Find("Bar/Tabs/Teams");
    ASSERT_TRUE(teams);
    // The arrow belongs to the tab's button view, which is looked up from the found object through
    // its parents.
    const Ref<BottomMenuHudButtonView> teamTab = teams->GetComponentInParent<BottomMenuHudButtonView>();
    ASSERT_TRUE(teamTab);

    driver.Advance(1);
    driver.Tap("DiyFTUEView/Intro1/Card/Panel/Next");
    driver.Advance(1);
    driver.Tap("DiyFTUEView/Intro2/Card/Panel/Next");
    driver.Advance(1);
    const Ref<BottomMenuHudView> menu = HomeController::Instance()->HUD()->BottomMenuHUD();
    ASSERT_TRUE(menu->DIYTutorialActive());
    // Two tutorials now want the menu at once. The lit workshop tab wins: the team tab neither
    // shows its arrow nor takes a tap, although the team flow is still at its last step.
    EXPECT_FALSE(teamTab->ArrowShown()) << "no arrow at the shaded team tab";
    EXPECT_FALSE(Driver::CanBeTapped(*teams));

    driver.Tap("Bar/Tabs/DIY");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::FirstDIY));
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the list of rooms");
    // The list covers the home, so it is closed through its own handler and its absence awaited
    // before the team tab is looked at again.
    ViewManager::Main()->GetViewComponent<EpisodeView>()->OnCloseButtonPressed();
    driver.WaitUntil([] { return !ViewManager::Main()->GetViewComponent<EpisodeView>(); }, "the home");
    // An empty override gives reachability back to the network layer. It has to come before the
    // reconnect, which would otherwise still be told that there is no network.
    Network::OverrideReachability(std::nullopt);
    WebSocketManager::Instance().ReconnectIfNeeded(true);
    driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    driver.Advance(2);
    // The arrow was held back and not cancelled: once the workshop's step is over it returns
    // without StartFtue being called again.
    EXPECT_TRUE(teamTab->ArrowShown()) << "the team flow points at its tab again";
}

TEST_F(DiyFTUEViewTest, AStepEndsOnlyWhileItShowsAndTheLastWordEndsTheThreeSofaSteps) {
    PassEveryHomePopup(driver);
    const Ref<DiyFTUEView> view = GetDiyFTUE();
    ASSERT_TRUE(view);

    // The three flags are cleared first, so that a flag found set below can only come from the
    // finish calls.
    Forget({Tutorials::DIYHud, Tutorials::DIYPlayLevel, Tutorials::DIYSlider});
    // None of these steps is on screen here. Finishing has to depend on the step being shown, or a
    // button used in ordinary play would mark its tutorial done before the player had seen it.
    view->FinishDIYHudButtonTutorial();
    view->FinishDIYPlayLevelTutorial();
    view->FinishDIYSliderTutorial();
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::DIYHud)) << "a stray finish completes nothing";
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::DIYPlayLevel));
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::DIYSlider));

    view->ShowDIYQuestIconTutorial();
    EXPECT_FALSE(view->IsFTUEActive()) << "the quest note holds nothing";
    // Config runs again while a note is showing, and it must not take the note down.
    view->Config(HomeController::Instance()->HUD());
    EXPECT_TRUE(Driver::Find("DiyFTUEView/QuestIcon")) << "and setting the view up leaves it as it is";

    // All three flags are cleared although only the last step is shown, so the checks below prove
    // that finishing it also completes the two before it.
    Forget({Tutorials::DIYSelectChair, Tutorials::DIYCustomOption, Tutorials::DIYFinalMessage});
    view->ShowDIYChairFinalTutorial();
    ASSERT_TRUE(view->IsFTUEActive());
    view->FinishDIYChairFinalTutorial();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYFinalMessage));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYCustomOption)) << "a player who skipped the pointer";
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYSelectChair));
    // The flag set by the finish above makes this second call show nothing.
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
    ASSERT_TRUE(hud->Guide().FeatureTutorialActive());
    const int64_t corner = DIYManager::DIYTutorialCell();
    // The wrong cell is tried first because the right one ends the step, after which there would
    // be nothing left to refuse a tap.
    EXPECT_FALSE(hud->Guide().TutorialTakesCellTap(corner + 1)) << "another cell waits";
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::DIYSelectChair));
    // The call is more than a question: for the pointed cell it returns true and also completes
    // the step, as the next two checks show.
    EXPECT_TRUE(hud->Guide().TutorialTakesCellTap(corner));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYSelectChair));
    EXPECT_FALSE(view->InDIYSelectChairTutorial());

    // The tap above completed the step, so it is forgotten before it can be shown a second time.
    Forget({Tutorials::DIYSelectChair});
    view->ShowDIYSelectChairTutorial();
    ASSERT_TRUE(hud->Guide().FeatureTutorialActive());
    // Moving to another room while the step shows must release the cells without completing the
    // step, since the corner it points at is not in that room.
    driver.Run("visit 463");
    driver.Advance(1);
    EXPECT_FALSE(hud->Guide().FeatureTutorialActive()) << "the kitchen's cells take taps";
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::DIYSelectChair)) << "the step waits for the parlour";
}

TEST_F(DiyFTUEViewTest, InTheWorkshopsRoomTheSliderIsPointedAtAndItsMoveTurnsThePiecesAndEndsTheStep) {
    const Ref<DiyFTUEView> view = EnterTheWorkshopAtItsSliderStep();
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = home->HUD();
    ASSERT_TRUE(hud->Buttons().FurnitureSliderShown());
    ASSERT_TRUE(view && view->IsSliderFTUEActive());
    EXPECT_FALSE(Driver::CanBeTapped(*Driver::Find("PlayLevel"))) << "the rest of the HUD waits";
    // Resetting moves the slider by code. If that counted as the player's move, the step would be
    // finished by the room's own building before anyone touched the handle.
    hud->Buttons().ResetDIYRotation();
    EXPECT_TRUE(view->IsSliderFTUEActive()) << "the slider set back as a room builds is no move of the player's";

    const Ref<GameObject> handle = Driver::Find("FurnitureSlider/Track/Handle");
    const Ref<GameObject> track = Driver::Find("FurnitureSlider/Track");
    ASSERT_TRUE(handle && track);
    const Vec2 from = Driver::ScreenCentre(*handle);
    // The handle starts in the middle, so its distance to the left-hand turn mark is half the
    // track. Dragging it the same distance to the right reaches the other end, whatever the screen
    // size.
    const float halfTrack = from.x - Driver::ScreenCentre(*Driver::Find("FurnitureSlider/TurnLeft")).x;
    driver.Drag(from, from + Vec2(halfTrack, 0));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYSlider));
    EXPECT_FALSE(view->IsSliderFTUEActive());
    const float value = track->GetComponent<Slider>()->GetValue();
    ASSERT_GT(value, 0.9f) << "dragged to the right-hand end";
    // The middle of the slider means no turn. At a value of 1 the yaw is -0.5 times the limit and
    // at 0 it is +0.5 times, so the limit is the full sweep from end to end.
    const float yaw = (0.5f - value) * static_cast<float>(home->Looks().CustomDIYRotationLimit());
    for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
        // The difference is wrapped before it is compared, because angles may be reported from 0
        // to 360: 359.8 against 0 becomes -0.2 and passes, where a plain subtraction would fail.
        EXPECT_NEAR(Turn(cell->GetTransform()->LocalEulerAngles().y - yaw), 0, 0.5f);
    }
    // The HUD is not released at the moment the step ends but a little after the slider's last
    // move, so time has to pass before the button is tried.
    driver.Advance(1.5);
    EXPECT_TRUE(Driver::CanBeTapped(*Driver::Find("PlayLevel"))) << "a second after the last move";

    home->Looks().ResetDIYRotationForFlythrough();
    EXPECT_FLOAT_EQ(track->GetComponent<Slider>()->GetValue(), 0.5f) << "the fly-through sets the slider back too";
    // Setting the slider back must also bring the pieces back to no turn, not just the handle to
    // the middle.
    for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
        EXPECT_NEAR(Turn(cell->GetTransform()->LocalEulerAngles().y), 0, 0.01f);
    }
}

// Taken out of the workshop's room before the slider moved, as by a popup that leads elsewhere, the player is not held
// by a note at a slider that the room does not have: the HUD is the player's again, and the note waits for the next
// visit.
TEST_F(DiyFTUEViewTest, LeavingTheWorkshopsRoomAtTheSliderStepGivesTheHUDBack) {
    const Ref<DiyFTUEView> view = EnterTheWorkshopAtItsSliderStep();
    ASSERT_TRUE(view && view->IsSliderFTUEActive());
    const Ref<HomeController> home = HomeController::Instance();
    // The player's own room id is the way out of the workshop, and the wait below compares the
    // active room with it.
    const int64_t career = UserRooms().ExpansionID();
    home->SwitchToExpansion(career, false, nullptr, false, {}, true);
    driver.WaitUntil([&] { return home->ActiveExpansionID() == career && home->Loaded() && !home->Loading(); },
                     "the career's room");
    // The popups are run once more in the new room, so the check that follows also covers a note
    // that would come back there.
    driver.Run("popups");
    EXPECT_FALSE(view->IsSliderFTUEActive());
    // Leaving is not finishing: the flag stays unset, which is what lets the note appear on
    // another visit.
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::DIYSlider));
    EXPECT_TRUE(Driver::CanBeTapped(*driver.WaitFor("EpisodeListButton"))) << "the room list can be opened";
}

} // namespace
} // namespace velmora::test
