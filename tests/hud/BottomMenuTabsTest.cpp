#include "hud/menu/BottomMenuHudView.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/ProfileManager.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class BottomMenuTabsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DebugLevels::SetLevel(21);
        HomeController::Instance()->Refresh(true, false);
        driver.Advance(1);
        driver.Run("popups");
        ASSERT_TRUE(HUD()->IsShowingHUD());
    }

    static Ref<HUDView> HUD() { return HomeController::Instance()->HUD(); }
    static Ref<BottomMenuHudView> Menu() { return HUD()->BottomMenuHUD(); }

    static bool Shows(std::string_view tab) {
        return std::ranges::any_of(Menu()->VisibleTabs(), [tab](const std::string& shown) {
            return std::string_view(shown).substr(0, shown.find(':')) == tab;
        });
    }

    /// Taps the player's own tab, which shows for one who may see their profile.
    void TapProfile() {
        const Ref<GameObject> tab = FindRecursively(Menu()->GetGameObject(), "Profile");
        tab->SetActive(true);
        ASSERT_TRUE(Menu()->IsTappable());
        tab->GetComponent<Button>()->Click();
        driver.Advance(1);
    }

    static bool ProfileOpen() { return Driver::Find("ProfileView") != nullptr; }
};

TEST_F(BottomMenuTabsTest, PastThePreviewLevelTheWorkshopsAndTheMatchesTabsShowWithNothingRunning) {
    EXPECT_TRUE(Shows("DIY"));
    EXPECT_TRUE(Shows("PVP"));
}

TEST_F(BottomMenuTabsTest, TheOwnProfileOpensOverTheHomeWithTheMenuOnItAndGivesTheHomeBackAsItCloses) {
    ProfileManager::Instance().Profile()->isNameSet = true;
    TapProfile();
    ASSERT_TRUE(ProfileOpen());
    EXPECT_FALSE(HUD()->IsShowingHUD());
    EXPECT_TRUE(Menu()->IsTappable());
    EXPECT_TRUE(FindRecursively(Menu()->GetGameObject(), "Profile")->GetComponent<BottomMenuHudButtonView>()->IsOn());
    TapProfile();
    EXPECT_TRUE(ProfileOpen()) << "a second tap opens no second profile";

    driver.Tap("ProfileView/Close");
    driver.Advance(2);
    EXPECT_FALSE(ProfileOpen());
    EXPECT_TRUE(HUD()->IsShowingHUD());
    EXPECT_EQ(Menu()->SelectedTab(), "Career");
}

TEST_F(BottomMenuTabsTest, AnotherTabClosesTheOwnProfile) {
    ProfileManager::Instance().Profile()->isNameSet = true;
    TapProfile();
    ASSERT_TRUE(ProfileOpen());
    driver.Tap("Tabs/PVP");
    driver.Advance(2);
    EXPECT_FALSE(ProfileOpen());
    EXPECT_EQ(Menu()->SelectedTab(), "PVP") << "the profile's closing keeps the tab that closed it";
}

TEST_F(BottomMenuTabsTest, APlayerWithoutANameChoosesOneBeforeTheProfileOpens) {
    ProfileManager::Instance().Profile()->isNameSet = false;
    TapProfile();
    EXPECT_FALSE(ProfileOpen());
    EXPECT_TRUE(Driver::Find("UpdateProfileDialog")) << "the name entry";
}

} // namespace
} // namespace velmora::test
