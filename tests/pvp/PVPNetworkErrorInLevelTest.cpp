#include "app/localization/LocalizationManager.h"
#include "driver/HomeDriver.h"
#include "driver/PuzzleDriver.h"
#include "puzzle/control/GameFlow.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"
#include "ui/dialogs/MessageViewController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr char kErrorDialog[] = "events/pvp/PVPNetworkErrorDialog";

/// A level whose start meets the match's network error, as when the backend fails the match's call while the player
/// presses Play: the error comes up while the puzzle screen is still on its way, and so lies over the board.
class PVPNetworkErrorInLevelTest : public GameFixture {
protected:
    void StartLevelUnderTheError() {
        DebugLevels::SetLevel(20);
        PressPlay(driver);
        driver.Tap("LevelStartDialogLandscape/Play");
        MessageViewController::Present({.header = Localize("NETWORK_ERROR:HEADER"),
                                        .message = Localize("PVP_MESSAGE_FLOATY_TEXT:CONNECTION_ERROR"),
                                        .prefabName = kErrorDialog,
                                        .confirmPositive = [this] { ++confirmed; }});
        puzzle.WaitForLevelStart();
        driver.WaitFor(kErrorDialog);
        driver.Advance(1);
    }

    int confirmed = 0;
    PuzzleDriver puzzle{driver};
};

/// The error is on top, so the back key answers it before it pauses the level; the pause then opens and closes over
/// the board as usual.
TEST_F(PVPNetworkErrorInLevelTest, TheBackKeyAnswersTheErrorOverTheBoardBeforeItPausesTheLevel) {
    StartLevelUnderTheError();
    driver.Back();
    driver.WaitGone(kErrorDialog);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(Driver::Shown("LevelPauseDialog")) << "no pause under the error";
    EXPECT_FALSE(GameFlow::OfLevel().IsPaused());

    driver.Back();
    driver.Tap("LevelPauseDialog/Continue");
    driver.WaitGone("LevelPauseDialog");
    EXPECT_EQ(puzzle.PlayBot(1), 1) << "back to the board";
}

} // namespace
} // namespace velmora::test
