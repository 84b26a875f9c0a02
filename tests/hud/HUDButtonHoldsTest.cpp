#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"

#include "driver/HomeDriver.h"
#include "engine/core/Strings.h"
#include "home/HomeRoom.h"
#include "support/GameFixture.h"
#include "ui/views/ViewPresentationManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// Noon on the Friday that the week's races start, beside the boards, the survival streak and its "New!" tip.
constexpr int64_t kNoonOfFriday1January2027 = 1'798'804'800;
constexpr int kFreeSpinsAtMost = 5;

/// A veteran at home, every feature's icon and tip on the rails, on a phone and on a tablet.
class HUDButtonHoldsTest : public GameFixture {
protected:
    static Ref<HUDView> HUD() { return HUDView::AtHome(); }

    void LaunchVeteran(DeviceShape shape) {
        LaunchOptions options = DefaultOptions();
        options.device = shape;
        options.dataFolder /= EnumName(shape);
        options.backend = "local";
        options.now = kNoonOfFriday1January2027;
        Launch(options);
        driver.Run("advance 5");
        driver.Run("player 250");
        driver.Run("finish 462");
        driver.Run("popups");
    }

    /// Once nothing covers the home any more, the Level button takes a press, and the press opens the level's start.
    void ExpectTheLevelButtonAnswers(std::string_view after) {
        SCOPED_TRACE(Concat("after ", after));
        driver.WaitUntil([] { return !ViewPresentationManager::Instance().IsPresenting() && HUD()->IsShowingHUD(); },
                         "the home to be bare");
        const bool answers = driver.TryWaitUntil([] { return Driver::CanBeTapped(*Driver::Find("PlayLevel")); }, 3);
        ASSERT_TRUE(answers) << "the HUD is held by " << Join(HUD()->ButtonHolders(), ", ");
        driver.Tap("PlayLevel");
        driver.Tap("LevelStartDialogLandscape/Close");
        driver.WaitGone("LevelStartDialogLandscape");
    }
};

// Each way of leaving a screen over the home gives the HUD back, however many tips and tutorials the rails show. A
// tip that holds nothing, such as the survival streak's, used to keep the buttons off for good after any of them.
TEST_F(HUDButtonHoldsTest, EveryWayBackToAVeteransHomeLeavesTheLevelButtonTakingPresses) {
    OnEachShape([this](DeviceShape shape) {
        LaunchVeteran(shape);
        ASSERT_TRUE(HUD()->Guide().TutorialActive()) << "a veteran's home shows a feature's tip";
        ExpectTheLevelButtonAnswers("the popups");

        driver.Tap("Settings");
        driver.WaitFor("SettingsDialog");
        // A dialog takes the back key once it has popped up.
        driver.Advance(1);
        driver.Back();
        driver.WaitGone("SettingsDialog");
        ExpectTheLevelButtonAnswers("the settings");

        driver.Tap("Add");
        driver.WaitFor("SmartCurrencyShopDialog");
        driver.Advance(1);
        driver.Back();
        driver.WaitGone("SmartCurrencyShopDialog");
        ExpectTheLevelButtonAnswers("the shop");

        // The language's list closes the settings under it.
        for (const char* language : {"Français", "English"}) {
            driver.Tap("Settings");
            driver.Tap("SettingsDialog/Language");
            driver.Tap(language);
            driver.WaitGone("ChooseLanguageDialog");
            // The home comes back in the new language with its popups, which a tutorial among them may hold, as a
            // player meets them: each lets go of the buttons once it is passed.
            driver.Run("popups");
            ExpectTheLevelButtonAnswers(language);
        }

        driver.Run("tournament enter");
        driver.Advance(3);
        driver.Run("popups");
        driver.Tap("EpisodeListButton");
        driver.Tap("Honey Kitchen - RegularEpisodeCellView(Clone)/Texts/Buttons/Enter");
        driver.WaitUntil([] { return !HomeRoomLoading(); }, "the story's room");
        driver.Run("popups");
        ExpectTheLevelButtonAnswers("the tournament's room");

        // The wheel's free spins come first, and then its Collect.
        for (int spin = 0; spin < kFreeSpinsAtMost && !Driver::Find("VIPWheelView/Collect"); ++spin) {
            driver.Run("wheel");
        }
        driver.Tap("VIPWheelView/Collect");
        driver.WaitGone("VIPWheelView");
        driver.Run("popups");
        ExpectTheLevelButtonAnswers(Concat("the VIP wheel on a ", EnumName(shape)));
    });
}

} // namespace
} // namespace velmora::test
