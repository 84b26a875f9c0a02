#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "home/HomeController.h"
#include "hud/menu/BottomMenuHudView.h"
#include "pvp/tournament/GDTManager.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// On the first day of a tournament on the local backend, a level-50 player who has been shown the tournament and the
/// events tab that it lives in.
class GDTMenuTabTest : public GameFixture {
protected:
    static constexpr int64_t kFirstDay = 1797469200;
    /// How long after the first start the game is started again.
    static constexpr int64_t kRestartLater = 600;

    /// The launch on that day, `later` seconds into it, held in this shape with its own data folder as `OnEachShape`
    /// gives it.
    static LaunchOptions OnTheFirstDay(int64_t later = 0, std::optional<DeviceShape> shape = std::nullopt) {
        LaunchOptions options = DefaultOptions();
        options.now = kFirstDay + later;
        options.backend = "local";
        if (shape) {
            options.device = *shape;
            options.dataFolder /= EnumName(*shape);
        }
        return options;
    }

    static bool InTheRoom() {
        const Ref<HomeController> home = HomeController::Instance();
        return GDTManager::Instance().CurrentlyInGDTExpansion() && home && home->Loaded() && !home->Loading() &&
               home->ActiveExpansionID() == GDTManager::Instance().State()->expansionId;
    }

    static std::string LitTab() { return BottomMenuHudView::AtHome()->SelectedTab(); }
};

/// The same player on a phone or on a tablet: each shape is a test of its own, as each goes into the room and starts
/// the game again inside it.
class GDTMenuTabShapeTest : public GDTMenuTabTest, public testing::WithParamInterface<DeviceShape> {};

// Inside the day's tournament room the events tab is the lit one, as that is where the room was entered from: both
// once the player has gone in, and when the game is started again inside it. The rooms' tab was lit before.
TEST_P(GDTMenuTabShapeTest, InsideTheTournamentsRoomTheEventsTabIsLitAndStaysLitAcrossARestart) {
    Launch(OnTheFirstDay(0, GetParam()));
    SetSavedLevel(50);
    for (const Tutorials tutorial : {Tutorials::GDTIntro, Tutorials::EventsTab, Tutorials::GDTReqView,
                                     Tutorials::GDTPlayLevel, Tutorials::GDTHUDIcon}) {
        UserTutorials().Complete(tutorial);
    }
    driver.Run("tournament enter");
    driver.Advance(3);
    driver.Run("tournament start");
    driver.WaitUntil(&InTheRoom, "the tournament's room");
    driver.Run("popups");
    EXPECT_EQ(LitTab(), "Events") << "once in the room";

    Launch(OnTheFirstDay(kRestartLater, GetParam()));
    ASSERT_TRUE(InTheRoom()) << "the game starts again inside the room";
    driver.Run("popups");
    EXPECT_EQ(LitTab(), "Events") << "started inside the room";
}

INSTANTIATE_TEST_SUITE_P(EachShape, GDTMenuTabShapeTest, testing::Values(DeviceShape::Phone, DeviceShape::Tablet),
                         [](const auto& test) { return Concat(EnumName(test.param)); });

// A player who joins the day's room without the intro's last step (the last day's results lead on to the dialog's
// Enter too) has the intro counted as read at the join: the tournament's icon and the events tab, their way back into
// the room from another, show at once, with no relaunch, and after one.
TEST_F(GDTMenuTabTest, APlayerWhoJoinedTheDayBeforeTheIntrosLastStepFindsTheWayBackAtOnceAndAfterARelaunch) {
    Launch(OnTheFirstDay());
    SetSavedLevel(50);
    for (const Tutorials tutorial :
         {Tutorials::EventsTab, Tutorials::GDTReqView, Tutorials::GDTPlayLevel, Tutorials::GDTHUDIcon}) {
        UserTutorials().Complete(tutorial);
    }
    ASSERT_FALSE(GDTManager::Instance().CanShowEventsTab());
    driver.Run("tournament enter");
    driver.Advance(3);
    driver.Run("tournament start");
    driver.WaitUntil(&InTheRoom, "the tournament's room");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::GDTIntro)) << "at the join";
    EXPECT_TRUE(GDTManager::Instance().CanShowEventsTab()) << "at the join";

    Launch(OnTheFirstDay(kRestartLater));
    driver.Run("popups");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::GDTIntro));
    EXPECT_TRUE(GDTManager::Instance().CanShowEventsTab());
    EXPECT_TRUE(Driver::Find("Tabs/Events")) << "the tab is on the menu";
}

} // namespace
} // namespace velmora::test
