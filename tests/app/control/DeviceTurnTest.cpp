#include "app/control/ApplicationController.h"

#include "engine/app/Screen.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "mastery/MasteryGates.h"
#include "mastery/MasteryManager.h"
#include "referral/ReferralGates.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// The masteries and the referrals, which only the layouts with room for them have.
bool WideLayoutsFeaturesOpen() {
    return MasteryGates::IsMastery() && ReferralGates::IsSocialReferral();
}

std::vector<std::string> DockTabs() {
    const Ref<HUDView> hud = HUDView::AtHome();
    return hud && hud->BottomMenuHUD() ? hud->BottomMenuHUD()->VisibleTabs() : std::vector<std::string>();
}

bool ScreenIsUpright() {
    return Screen::Size().x < Screen::Size().y;
}

class DeviceTurnTest : public GameFixture {
protected:
    void LaunchAPhonePlayer() {
        LaunchOptions options = DefaultOptions();
        options.device = DeviceShape::Phone;
        options.dataFolder /= "turning-phone";
        Launch(options);
        driver.Run("player 70");
        driver.Run("popups");
    }

    /// As a window does whose shape turns, by the player's hand or by F11 over a wide display.
    void Turn(ScreenOrientation held) {
        Screen::SetDeviceOrientation(held);
        driver.Advance(2);
    }
};

// A phone-shaped window resized to landscape or filled with F11 kept the upright layout, so that on a phone the
// masteries and the referrals were out of reach.
TEST_F(DeviceTurnTest, APhoneTurnedOnItsSideAtHomeTakesTheLandscapeLayoutAndTurnedBackTheUprightOne) {
    LaunchAPhonePlayer();
    ASSERT_TRUE(ScreenIsUpright());
    ASSERT_FALSE(WideLayoutsFeaturesOpen()) << "the upright layout has no room for them";
    for (int turns = 0; turns < 2; ++turns) {
        SCOPED_TRACE(Concat("turn ", turns + 1));
        Turn(ScreenOrientation::LandscapeLeft);
        EXPECT_FALSE(ScreenIsUpright());
        EXPECT_TRUE(WideLayoutsFeaturesOpen());
        EXPECT_TRUE(Driver::Shown("PlayLevel")) << "the home stays up";
        Turn(ScreenOrientation::Portrait);
        EXPECT_TRUE(ScreenIsUpright());
        EXPECT_FALSE(WideLayoutsFeaturesOpen());
        EXPECT_TRUE(Driver::Shown("PlayLevel"));
    }
}

// The gates opened on its side, but the masteries were made only when the player logged in upright, where they are
// closed: a phone player found no profile in the dock, and so no masteries, until the game started again on its side.
TEST_F(DeviceTurnTest, APhonePlayerTurnedOnItsSideFindsTheProfileWithItsMasteriesInTheDock) {
    LaunchAPhonePlayer();
    ASSERT_THAT(DockTabs(), testing::Not(testing::Contains(testing::StartsWith("Profile"))));
    Turn(ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(MasteryManager::Instance().HasUnlockedMastery());
    EXPECT_THAT(DockTabs(), testing::Contains(testing::StartsWith("Profile")));
}

TEST_F(DeviceTurnTest, ALevelKeepsTheLayoutItStartedInAndTheHomeTakesTheNewOne) {
    LaunchAPhonePlayer();
    driver.Run("level 70");
    ASSERT_EQ(ApplicationController::Instance().State(), ApplicationControllerState::Game);
    Turn(ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(ScreenIsUpright()) << "in the level";
    driver.Run("win");
    driver.Run("popups");
    ASSERT_EQ(ApplicationController::Instance().State(), ApplicationControllerState::Home);
    driver.Advance(2);
    EXPECT_FALSE(ScreenIsUpright()) << "at home";
    EXPECT_TRUE(WideLayoutsFeaturesOpen());
}

} // namespace
} // namespace velmora::test
