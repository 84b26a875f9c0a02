#include "puzzle/control/GameFlow.h"
#include "driver/PuzzleDriver.h"
#include "puzzle/PuzzleLevelTest.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/screen/PuzzleViewController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr std::string_view kWinDialog = "LevelWinDialogLandscape";

/// Three of colour 1 win. With seed 1, swapping (2,5) and (3,5) matches colour 2 and leaves the winning swap at
/// (2,1) and (2,2).
constexpr std::string_view kTwoMoves = R"(
    <Level id="900" ruleset="Arctic" moves="5" colors="1 2 3 4 5 6" endGameUpsellItemId="1025">
      <Goal color="1" amount="3"/>
      <Grid>
        1 1 3 4 5
        3 4 1 2 6
        5 6 2 3 4
        2 3 4 5 6
        4 5 6 1 2
        2 2 6 2 4
      </Grid>
    </Level>)";

class GameFlow : public PuzzleLevelTest {
protected:
    /// Plays a move, so that leaving asks first, and starts the winning swap without waiting for it.
    void StartTheWinningMove() {
        puzzle.EnterText(kTwoMoves, 1);
        puzzle.Swap({2, 5}, {3, 5});
        ASSERT_EQ(Game().Goals().RemainingGoals(), 3);
        puzzle.Drag({2, 1}, {2, 2});
    }
};

TEST_F(GameFlow, APauseThatArrivesAfterTheWinningMoveLeavesTheWinToItsDialog) {
    StartTheWinningMove();
    Game().GetPuzzleViewController()->PauseGameplay();
    driver.WaitFor(kWinDialog);
    EXPECT_TRUE(Game().Flow().IsWon());
    EXPECT_FALSE(Driver::Find("LevelPauseDialog"));
}

TEST_F(GameFlow, AMoveThatAPauseStopsHalfwayCountsOnceThePlayerGoesOn) {
    puzzle.EnterText(kTwoMoves, 1);
    // The press came a moment before the finger moved, and the dialog arrives while the pieces change places.
    Game().GetPuzzleViewController()->PauseGameplay();
    puzzle.Drag({2, 5}, {3, 5});
    driver.WaitFor("LevelPauseDialog/Continue");
    ASSERT_TRUE(Game().Flow().IsPaused());
    ASSERT_EQ(Game().GetBoardController().GetCurrentStateName(), "Swapping");
    // Meanwhile the swap's clip plays to its end.
    driver.Advance(5);
    EXPECT_EQ(Game().State().movesMade, 0);
    driver.Tap("LevelPauseDialog/Continue");
    puzzle.Settle();
    EXPECT_TRUE(Game().Flow().IsPlaying());
    EXPECT_EQ(Game().State().movesMade, 1);
    EXPECT_EQ(Game().Goals().RemainingGoals(), 3);
}

TEST_F(GameFlow, KeepingOnFromTheExitDialogOnceTheGoalIsMetShowsTheWinDialog) {
    StartTheWinningMove();
    driver.WaitUntil([] { return Game().Goals().ReachedGoal(); }, "the goal");
    ASSERT_FALSE(Game().BoardIsIdle());
    // The wait before the win begins in the cascade, and the player lingers over the question.
    driver.Advance(0.5);
    Game().Flow().ShowEarlyExit(true);
    driver.WaitFor("LevelLoseUpsellDialog/KeepPlaying");
    driver.Advance(2);
    driver.Tap("LevelLoseUpsellDialog/KeepPlaying");
    driver.WaitFor(kWinDialog);
    EXPECT_TRUE(Game().Flow().IsWon());
}

} // namespace
} // namespace velmora::test
