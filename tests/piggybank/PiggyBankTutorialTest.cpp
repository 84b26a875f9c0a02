/*
 * Drives the home screen to check the piggy bank's button, its first-time tutorial and its icon's
 * animations. The tests change the saved level or the bank's record directly, refresh the home or
 * the button, then let time pass before looking at the scene. Nothing on the button is expected to
 * follow the record without that refresh.
 */
#include "piggybank/PiggyBankButton.h"

#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "home/HomeRoom.h"
#include "piggybank/PiggyBankManager.h"
#include "store/LoggedInFixture.h"
#include "store/bundles/BundlePackManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// An object that exists under an inactive parent counts as not shown, and so does one that isn't
// found.
bool Shown(const std::string& path) {
    const Ref<GameObject> object = Driver::Find(path);
    return object && object->ActiveInHierarchy();
}

class PiggyBankTutorialTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        // Stamps the last bundle popup with the present time, once the base fixture has set up the
        // game.
        BundlePackManager::Instance().SetLastPopupTime(static_cast<int>(Clock::UnixSeconds()));
    }

    // The level is saved before the refresh, which has to see it; the second that follows gives
    // the home time to settle.
    void AtLevel(int level) {
        SetSavedLevel(level);
        RefreshHome(true, false);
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

    // 420 is past the 400 gems a bank needs, so the badge must appear. The figure is read only
    // after a second, when the gems have dropped.
    PiggyBankManager::Instance().GetUserPiggyBank(PiggyBankType::Persistent)->gems = 420;
    PiggyBankButton::Current()->Refresh(true);
    driver.Advance(1);
    EXPECT_EQ(Driver::Texts("PiggyBankHUDButton/Amount/Gems"), "420") << "once the dropped gems have landed";
    EXPECT_TRUE(Shown("PiggyBankHUDButton/Badge"));
}

TEST_F(PiggyBankTutorialTest, TheFirstShowingPointsAtTheButtonAndItsPressEndsItAndOpensTheBank) {
    AtLevel(PiggyBankManager::kMinLevel);
    ASSERT_TRUE(ShowPiggyBankTutorialIfNeeded());
    driver.Advance(1);
    EXPECT_TRUE(Shown("PiggyBankFTUEView/Container/Pointer/Note"));
    // Asking again while the tutorial is showing must not start another.
    EXPECT_FALSE(ShowPiggyBankTutorialIfNeeded()) << "twice";
    EXPECT_TRUE(Shown("PiggyBankHUDButton/Spotlight"));

    PiggyBankButton::Current()->OnButtonPressed();
    // The press opens the dialog and ends the tutorial in one go, so the checks below come after
    // the dialog is there.
    driver.WaitFor("PiggyBankDialog");
    EXPECT_FALSE(Shown("PiggyBankFTUEView/Container"));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::PiggyBank));
    EXPECT_FALSE(Shown("PiggyBankHUDButton/Spotlight"));
}

// Each win's change plays once as the home shows it, then the icon rests in the look of how full the bank is.
TEST_F(PiggyBankTutorialTest, TheIconPlaysEachWinsGemsOnceAndRestsInTheLookOfHowFullTheBankIs) {
    AtLevel(PiggyBankManager::kMinLevel);
    const Ref<PiggyBankButton> button = PiggyBankButton::Current();
    ASSERT_TRUE(button);
    const Ref<Animator> animator = button->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->IsInState("Empty"));
    const Ptr<UserPiggyBankMessage> bank = PiggyBankManager::Instance().GetUserPiggyBank(PiggyBankType::Persistent);
    // Each row goes on from the one before: gems minus recent is the earlier amount. So 420 with
    // 30 recent came from 390 and crossed the minimum of 400, which picks "ReachingMin".
    const struct {
        int gems;
        int recent;
        const char* playing;
        const char* resting;
        bool full;
    } kWins[] = {{60, 60, "DropFirstAdd", "Filling", false},
                 {390, 330, "DropUnderMin", "Filling", false},
                 {420, 30, "ReachingMin", "Ready", false},
                 {500, 80, "DropAboveMin", "Ready", false},
                 {600, 100, "ReachingMax", "Full", true}};
    for (const auto& win : kWins) {
        SCOPED_TRACE(win.gems);
        bank->gems = win.gems;
        bank->recentGemsWon = win.recent;
        button->Refresh(true);
        // Two frames are enough to enter the win's animation but not to finish it; the 1.5 seconds
        // after that bring the icon to rest.
        driver.Step(2);
        EXPECT_TRUE(animator->IsInState(win.playing));
        driver.Advance(1.5);
        EXPECT_TRUE(animator->IsInState(win.resting));
        EXPECT_EQ(Driver::Texts("PiggyBankHUDButton/Amount/Gems"), Concat(win.gems));
        EXPECT_EQ(Shown("PiggyBankHUDButton/Full"), win.full);
        // The next win adds nothing; only a full bank shakes at it.
        bank->recentGemsWon = 0;
        button->Refresh(true);
        driver.Step(2);
        EXPECT_EQ(animator->IsInState("Shaking"), win.full);
        driver.Advance(1);
    }

    // While the HUD is away the icon keeps its figure; it plays the change once the HUD is back.
    PiggyBankButton::PauseAnimation();
    // The record drops to 0 while the button is paused, so the figure must stay at the 600 of the
    // last win.
    bank->gems = 0;
    button->Refresh(true);
    EXPECT_EQ(Driver::Texts("PiggyBankHUDButton/Amount/Gems"), "600");
    PiggyBankButton::ResumeAnimation();
    // Resuming is followed by a refresh, and only after that does the test expect the new figure
    // and the empty look.
    button->Refresh(true);
    driver.Advance(1);
    EXPECT_TRUE(animator->IsInState("Empty"));
    EXPECT_EQ(Driver::Texts("PiggyBankHUDButton/Amount/Gems"), "0");
}

} // namespace
} // namespace velmora::test
