/*
 * Follows the tip shown on a player's first visit to an event's room, from its appearance to the
 * moment its tutorial is recorded as completed. Arrive launches the game and clears the other
 * tutorials, EnterAndWaitForTheTip goes into the room, and the tests then advance time and compare
 * what is on screen with the saved tutorials. The tip's visibility and its completion are checked
 * apart, because a tip taken away early is completed only when its five seconds are over.
 */
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "home/HomeController.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"

namespace velmora::test {
namespace {

/// Noon on 12 January 2027, the second day of the first sofa workshop.
constexpr int64_t kWorkshopRuns = 1'799'755'200;

/// The tip under the HUD's currencies the first time the player is in an event's room, for a player at home with the
/// built-in backend, past the event's other tutorials.
class LTEToolTipsTest : public GameFixture {
protected:
    void Arrive(int level, std::optional<int64_t> now = std::nullopt) {
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        options.dataFolder /= Concat("tooltips-", level);
        // Without a time of its own the launch keeps the clock of the default options; the
        // workshop's test passes one because its event has to be running.
        if (now) {
            options.now = *now;
        }
        std::filesystem::remove_all(options.dataFolder);
        Launch(options);
        driver.Run(Concat("player ", level));
        driver.Run("finish 462");
        // The event's other tutorials are completed so that they do not hold up the tip.
        // LTEToolTip and DIYToolTip are left out, since they are what the tests watch.
        for (const Tutorials done : {Tutorials::LTEPlayLevel, Tutorials::FirstDIY, Tutorials::DIYHud,
                                     Tutorials::DIYPlayLevel, Tutorials::DIYSlider}) {
            UserTutorials().Complete(done);
        }
        PassEveryHomePopup(driver);
    }

    /// Goes into the event's room through `button` and waits for its tip.
    void EnterAndWaitForTheTip(std::string_view button) {
        // Needs a player at home with the popups already passed, as Arrive leaves it, so that the
        // button can be tapped.
        driver.Tap(button);
        const Ref<HomeController> home = HomeController::Instance();
        driver.WaitUntil(
            [&home] {
                // An id above 0 is asked for so that two ids of 0 do not pass as a match before an
                // event's room is known.
                return LTEExpansionID() > 0 && home->ActiveExpansionID() == LTEExpansionID() && !home->Loading();
            },
            "the event's room");
        driver.Run("skip");
        driver.WaitUntil([] { return HUD()->Guide().ToolTipShown(); }, "the tip", 10);
    }

    static Ref<HUDView> HUD() { return HomeController::Instance()->HUD(); }

    static std::string TipText() {
        return FindRecursively(HUD()->GetGameObject(), "CurrencyTip")
            ->GetComponentInChildren<FontController>()
            ->GetText();
    }

    // Gives an empty string when the picture's object, its image or its sprite is missing, so a
    // caller has to check for that as well as for the name.
    static std::string TipPicture() {
        const Ref<GameObject> coupon = FindRecursively(HUD()->GetGameObject(), "Coupon");
        const Ref<Image> image = coupon ? coupon->GetComponent<Image>() : nullptr;
        return image && image->GetSprite() ? image->GetSprite()->Name() : "";
    }
};

TEST_F(LTEToolTipsTest, InTheFestivalsRoomTheTipShowsItsTicketForFiveSecondsOnceEvenWhenTakenAwayEarly) {
    Arrive(21);
    ASSERT_TRUE(LTEManager::Instance().ActiveLTERoom());
    EnterAndWaitForTheTip("LTEHUDIcon(Clone)");
    EXPECT_EQ(TipText(), Localize("LTE:TOOLTIP_HELP"));
    const std::string ticket = LTEManager::Instance().TicketImagePath();
    ASSERT_FALSE(ticket.empty());
    // Every string ends with the empty string, so the comparison alone would pass with no picture
    // at all; the second condition rules that out.
    EXPECT_TRUE(ticket.ends_with(TipPicture()) && !TipPicture().empty()) << TipPicture() << " for " << ticket;

    // From here the tip is gone but its time runs on: after 2 seconds it is not yet completed,
    // after 5.5 it is, and at 10.5 it has still not come back.
    HUD()->Guide().DismissToolTip();
    driver.Advance(2);
    EXPECT_FALSE(HUD()->Guide().ToolTipShown()) << "the chain does not bring back a tip taken away";
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::LTEToolTip)) << "its time is not over";
    driver.Advance(3.5);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::LTEToolTip));
    driver.Advance(5);
    EXPECT_FALSE(HUD()->Guide().ToolTipShown()) << "once only";
}

TEST_F(LTEToolTipsTest, InTheWorkshopsRoomTheTipTellsOfTheGlovesAndGoesAfterFiveSeconds) {
    Arrive(25, kWorkshopRuns);
    EnterAndWaitForTheTip("Bar/Tabs/DIY");
    EXPECT_EQ(TipText(), Localize("DIY:TOOLTIP_HELP:GLOVES"));
    EXPECT_FALSE(TipPicture().empty());
    // Read while the tip is still up: being shown does not complete the tutorial, only the end of
    // its time does.
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::DIYToolTip));
    driver.Advance(5.5);
    EXPECT_FALSE(HUD()->Guide().ToolTipShown());
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYToolTip));
    // Each kind of event keeps its own tutorial, so a player who has seen the workshop's tip can
    // still get the one for the room events.
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::LTEToolTip)) << "the room events' tip is another";
}

} // namespace
} // namespace velmora::test
