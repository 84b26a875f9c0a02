#include "piggybank/PiggyBankButton.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "hud/HUDView.h"
#include "messages/user/UserStateMessage.h"
#include "piggybank/PiggyBankManager.h"
#include "store/LoggedInFixture.h"
#include "store/bundles/BundlePackManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

bool Shown(const std::string& path) {
    const Ref<GameObject> object = Driver::Find(path);
    return object && object->ActiveInHierarchy();
}

class PiggyBankTutorialTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        BundlePackManager::Instance().SetLastPopupTime(static_cast<int>(Clock::UnixSeconds()));
    }

    void AtLevel(int level) {
        Saved().level = level;
        HomeController::Instance()->Refresh(true, false);
        driver.Advance(1);
    }
};

TEST_F(PiggyBankTutorialTest, TheRailShowsTheBankFromItsLevelWithItsGemsAndSaysOnceItCanBeBought) {
    AtLevel(PiggyBankManager::kMinLevel - 1);
    EXPECT_FALSE(Shown("PiggyBankHUDButton"));

    AtLevel(PiggyBankManager::kMinLevel);
    ASSERT_TRUE(Shown("PiggyBankHUDButton"));
    EXPECT_EQ(Driver::Texts("PiggyBankHUDButton/Amount/Gems"), "0");
    EXPECT_FALSE(Shown("PiggyBankHUDButton/Badge"));

    PiggyBankManager::Instance().GetUserPiggyBank(PiggyBankType::Persistent)->gems = 420;
    PiggyBankButton::Current()->Refresh(true);
    EXPECT_EQ(Driver::Texts("PiggyBankHUDButton/Amount/Gems"), "420");
    EXPECT_TRUE(Shown("PiggyBankHUDButton/Badge"));
}

TEST_F(PiggyBankTutorialTest, TheFirstShowingPointsAtTheButtonAndItsPressEndsItAndOpensTheBank) {
    AtLevel(PiggyBankManager::kMinLevel);
    ASSERT_TRUE(ShowPiggyBankTutorialIfNeeded());
    driver.Advance(1);
    EXPECT_TRUE(Shown("PiggyBankFTUEView/Container/Pointer/Note"));
    EXPECT_FALSE(ShowPiggyBankTutorialIfNeeded()) << "twice";
    EXPECT_TRUE(Shown("PiggyBankHUDButton/Spotlight"));

    PiggyBankButton::Current()->OnButtonPressed();
    driver.WaitFor("PiggyBankDialog");
    EXPECT_FALSE(Shown("PiggyBankFTUEView/Container"));
    EXPECT_TRUE(App::User().IsTutorialCompleted(Tutorials::PiggyBank));
    EXPECT_FALSE(Shown("PiggyBankHUDButton/Spotlight"));
}

} // namespace
} // namespace velmora::test
