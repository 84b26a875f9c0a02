#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/PuzzleDriver.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"
#include "ui/views/ViewManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class DialogStack : public GameFixture {
protected:
    /// The main manager's shown views above the HUD, the bottom one first, with "dim" for the underlay.
    static std::string Views() {
        std::string names =
            ReplaceAll(ViewManager::Main()->GetAllActiveViewNames(), "puzzle_ui/Dialog Underlay", "dim");
        for (const char* skipped :
             {"world_map/WorldMapRootView, ", "app/FloatingTextIcon, ", "puzzle_ui/", "Dialogs/", "app/"}) {
            names = ReplaceAll(names, skipped, "");
        }
        return names;
    }

    /// Presses `button`, and answers the views once `dialog` has come in.
    std::string ViewsAfterOpening(const std::string& button, const std::string& dialog) {
        driver.Tap(button);
        driver.WaitFor(dialog);
        driver.Advance(1);
        return Views();
    }

    static float Dimming() {
        const Ref<GameObject> underlay = Driver::Find("Dialog Underlay");
        return underlay->GetComponent<CanvasGroup>()->Alpha() * underlay->GetComponent<Image>()->Alpha();
    }

    PuzzleDriver puzzle{driver};
};

// Winning a level drops the dimming at once on the way in; the dialogs after it must still get it back.
TEST_F(DialogStack, AfterALevelTheDimmingLiesUnderEachNewTopDialogAndOverTheOnesBelow) {
    // The level after it is the first to offer a boost.
    DebugLevels::SetLevel(19);
    // A player who has had the home's first gift of boosts and its note in the start dialog.
    UserTutorials().Complete(Tutorials::InitialBoostBundle);
    UserTutorials().Complete(Tutorials::InitialBoostBundleSelect);
    PressPlay(driver);
    driver.Tap("LevelStartDialogLandscape/Play");
    puzzle.WaitForLevelStart();
    puzzle.Settle();
    puzzle.WinWithBot();
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("PlayLevel");
    driver.Advance(2);

    EXPECT_EQ(ViewsAfterOpening("PlayLevel", "LevelStartDialogLandscape"), "dim, LevelStartDialogLandscape");
    EXPECT_NEAR(Dimming(), 0.65, 0.01);

    EXPECT_EQ(ViewsAfterOpening("Boost1710", "BoostPurchasePackDialog"),
              "LevelStartDialogLandscape, dim, BoostPurchasePackDialog");

    EXPECT_EQ(ViewsAfterOpening("BoostPurchasePackDialog/Pack0/Press", "BoostPurchasedDialog"),
              "LevelStartDialogLandscape, BoostPurchasePackDialog, dim, BoostPurchasedDialog");
    EXPECT_NEAR(Dimming(), 0.65, 0.01);

    driver.Tap("BoostPurchasedDialog/Done");
    driver.WaitGone("BoostPurchasedDialog");
    driver.Advance(1);
    EXPECT_EQ(Views(), "dim, LevelStartDialogLandscape") << "the pack closes with the purchase";
}

} // namespace
} // namespace velmora::test
