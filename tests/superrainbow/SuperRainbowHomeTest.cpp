#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/PuzzleDriver.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/Button.h"
#include "events/booststreak/BoostStreakManager.h"
#include "hud/HUDRails.h"
#include "hud/HUDView.h"
#include "messages/superrainbow/SuperRainbowMessages.h"
#include "messages/user/SavedFields.h"
#include "superrainbow/SuperRainbowManager.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TweenController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// Swapping (2,0) with (2,1) matches three 1s in the top row; with a goal of three 1s that wins.
std::string OneMoveLevel(int level, std::string_view goal) {
    return Format(R"(<Level id="900" level="{0}" ruleset="Arctic" moves="1" colors="1 2 3 4" endGameUpsellItemId="1025">
                         <Goal color="1" amount="{1}"/>
                         <Grid>
                           1 1 3 4 5
                           3 4 1 2 6
                           5 6 2 3 4
                           2 3 4 5 6
                           4 5 6 1 2
                           6 1 2 3 4
                         </Grid>
                     </Level>)",
                  level, goal);
}

class SuperRainbowAtHome : public GameFixture {
protected:
    /// A player who has seen the icon's first-time note, with the charge full from `nextActivation` on.
    void Charging(int level, int nextActivation) {
        DebugLevels::SetLevel(level, false, true);
        UserTutorials().Complete(Tutorials::SuperRainbow);
        SuperRainbowManager::InitializeIfNeeded();
        kSavedSuperRainbow.Of(Saved())->nextActivation = nextActivation;
    }

    /// Wins a level of that number in one move, and goes on to the home.
    void WinAndGoHome(int level) {
        puzzle.EnterText(OneMoveLevel(level, "3"));
        puzzle.Swap({2, 1}, {2, 0});
        driver.WaitFor("LevelWinDialogLandscape");
        driver.Advance(2.5);
        driver.Tap("LevelWinDialogLandscape/Next");
        driver.WaitFor("SuperRainbowHUDIcon");
    }

    static std::string IconCount() {
        return Driver::Find("SuperRainbowHUDIcon/Count/Label")->GetComponent<FontController>()->GetText();
    }

    static Ref<GameObject> Icon() { return Driver::Find("SuperRainbowHUDIcon"); }

    static bool IconIsFilling() { return Icon()->GetComponentInChildren<TweenController>()->IsPlaying(); }

    static bool IconIsIn(std::string_view state) { return Icon()->GetComponent<Animator>()->IsInState(state); }

    /// A player of level 120 comes home to the icon's first look.
    void ShowTheFirstLook() {
        DebugLevels::SetLevel(120, false, true);
        // A player of that level has long had the home's first gift of boosts, and been shown the daily gem pack and
        // the piggy bank.
        UserTutorials().Complete(Tutorials::InitialBoostBundle);
        UserTutorials().Complete(Tutorials::InitialBoostBundleSelect);
        UserTutorials().Complete(Tutorials::DailyGemPack);
        UserTutorials().Complete(Tutorials::PiggyBank);
        // The boost streak's dialog has introduced the streak.
        BoostStreakManager::Instance().StartNextEvent();
        driver.WaitFor("SuperRainbowFTUEView");
    }

    PuzzleDriver puzzle{driver};
};

TEST_F(SuperRainbowAtHome, TheFirstLookPointsAtTheIconAndExplainsTheChargeOnce) {
    ShowTheFirstLook();
    EXPECT_TRUE(Driver::Find("SuperRainbowHUDIcon/Spotlight"));
    EXPECT_EQ(IconCount(), "0/10");
    EXPECT_EQ(kSavedSuperRainbow.Of(Saved())->nextActivation, 130);

    driver.Tap("PlayLevel");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("LevelStartDialogLandscape")) << "the note's shade takes the press";

    driver.Tap("SuperRainbowHUDIcon");
    driver.WaitFor("SuperRainbowInfoDialog");
    EXPECT_FALSE(Driver::Find("SuperRainbowFTUEView"));
    EXPECT_FALSE(Driver::Find("SuperRainbowHUDIcon/Spotlight"));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SuperRainbow));
    driver.Advance(1);
    driver.Tap("SuperRainbowInfoDialog/GotIt");
    driver.WaitFor("SuperRainbowDialog");
    driver.Advance(1);
    driver.Tap("SuperRainbowDialog/PlayNow");
    driver.WaitFor("LevelStartDialogLandscape");
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("LevelStartDialogLandscape");
    driver.Advance(1);
    // The chain of gifts' first look comes next and holds the rest of the HUD, the rainbow's icon too, until its own
    // icon has been pressed.
    driver.Tap("ChainRewardsHUDIcon/Button");
    driver.WaitFor("ChainRewardsDialog");
    driver.Advance(1);
    driver.Tap("ChainRewardsDialog/Panel/Close");
    driver.WaitGone("ChainRewardsDialog");
    driver.Advance(1);

    driver.Tap("SuperRainbowHUDIcon");
    driver.WaitFor("SuperRainbowDialog");
    EXPECT_FALSE(Driver::Find("SuperRainbowInfoDialog"));
    EXPECT_FALSE(Driver::Find("SuperRainbowFTUEView"));
}

/// The note's shade holds only what is drawn before the icon: an icon drawn after it on the rails stood above the shade
/// and opened its own dialog under the note.
TEST_F(SuperRainbowAtHome, TheFirstLookHoldsTheRestOfTheHUDUntilTheIconIsPressed) {
    ShowTheFirstLook();
    driver.Advance(1);
    const Ref<HUDView> hud = HUDView::AtHome();
    std::vector<Ref<GameObject>> others;
    for (const bool rightRail : {false, true}) {
        for (const std::string& name : hud->Rails().ShownIcons(rightRail)) {
            if (name != Icon()->Name()) {
                others.push_back(Driver::Find(name));
            }
        }
    }
    ASSERT_FALSE(others.empty());
    for (const Ref<GameObject>& other : others) {
        EXPECT_FALSE(Driver::CanBeTapped(*other)) << other->Name();
    }
    EXPECT_FALSE(hud->PuzzleButton()->Enabled());
    EXPECT_TRUE(Driver::CanBeTapped(*Icon()));

    driver.Tap("SuperRainbowHUDIcon");
    driver.WaitFor("SuperRainbowInfoDialog");
    for (const Ref<GameObject>& other : others) {
        EXPECT_TRUE(other->GetComponentInChildren<Button>()->Enabled()) << other->Name() << " is given back";
    }
    EXPECT_TRUE(hud->PuzzleButton()->Enabled());
}

TEST_F(SuperRainbowAtHome, AWinThatCompletesTheChargeOpensTheDialogOnceTheMeterIsFull) {
    Charging(129, 130);
    WinAndGoHome(129);
    EXPECT_EQ(IconCount(), "9/10") << "the charge as it stood before the win";

    driver.WaitUntil(IconIsFilling, "the meter to fill");
    EXPECT_TRUE(IconIsIn("AddCharge"));
    EXPECT_FALSE(Driver::Find("SuperRainbowDialog"));
    driver.WaitFor("SuperRainbowDialog");
    EXPECT_FALSE(IconIsFilling());
    EXPECT_EQ(IconCount(), "10/10");
}

TEST_F(SuperRainbowAtHome, TheWinThatOpensTheFeatureStartsTheMeterAtNothing) {
    DebugLevels::SetLevel(99, false, true);
    ASSERT_FALSE(SuperRainbowManager::IsFeatureEnabled());
    WinAndGoHome(99);
    EXPECT_EQ(IconCount(), "0/10");
    driver.Advance(3);
    EXPECT_EQ(IconCount(), "0/10");
    EXPECT_EQ(kSavedSuperRainbow.Of(Saved())->nextActivation, 110);
}

TEST_F(SuperRainbowAtHome, ALossWhileChargedWarnsThenEmptiesTheMeterForANewCharge) {
    Charging(133, 130);
    puzzle.EnterText(OneMoveLevel(133, "500"));
    puzzle.Swap({2, 1}, {2, 0});
    driver.WaitFor("LevelLoseUpsellDialog");
    driver.Advance(1.5);
    driver.Tap("LevelLoseUpsellDialog/Close");
    driver.WaitFor("LevelLoseUpsellDialog/PageThree");
    std::vector<std::string> texts;
    for (const Ref<FontController>& label :
         Driver::Find("LevelLoseUpsellDialog/PageThree")->GetComponentsInChildren<FontController>()) {
        texts.push_back(label->GetText());
    }
    EXPECT_THAT(texts, testing::Contains(Localize("MULTI_WARNING_UPSELL:SUPER_RAINBOW_02", 10)));
    driver.Advance(1.5);
    driver.Tap("LevelLoseUpsellDialog/Close");
    driver.WaitFor("LevelStartDialogLandscape/Close");
    driver.Advance(1);
    driver.Tap("LevelStartDialogLandscape/Close");
    driver.WaitFor("SuperRainbowHUDIcon");
    EXPECT_EQ(IconCount(), "10/10");
    EXPECT_EQ(kSavedSuperRainbow.Of(Saved())->nextActivation, 143);

    driver.WaitUntil([] { return IconIsIn("RemoveCharge"); }, "the charge to go");
    driver.WaitUntil([] { return !IconIsFilling(); }, "the meter to empty");
    EXPECT_EQ(IconCount(), "0/10");
    EXPECT_FALSE(Driver::Find("SuperRainbowDialog"));
}

} // namespace
} // namespace velmora::test
