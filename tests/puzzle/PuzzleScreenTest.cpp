/*
 * Checks that what the player sees agrees with the state of a running level: the outline and
 * position of the board, the colour of the ground, the goal counter and the move counter. The
 * fixture enters one small level before each test, which then changes the game directly or through
 * the puzzle driver and reads the scene objects back. Game state changes at once while the display
 * follows in time, so several tests look both before and after they let time pass.
 */
#include <gtest/gtest.h>

#include "driver/PuzzleDriver.h"
#include "engine/app/Screen.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/PuzzleLevelTest.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/views/BorderTile.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BorderController.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

class PuzzleScreenTest : public test::PuzzleLevelTest {
protected:
    void SetUp() override {
        // The grid is nine cells wide and six high, with (0,0) and (2,2) blocked. Meeting the
        // first goal of 4 does not win the level, because the second still wants 50.
        puzzle.EnterText(R"(<Level id="900" ruleset="Arctic" moves="3" colors="1 2 3 4 5">
                              <Goal color="1" amount="4"/>
                              <Goal color="2" amount="50"/>
                              <Grid>
                                # . . . . . . . .
                                . . . . . . . . .
                                . . # . . . . . .
                                . . . . . . . . .
                                . . . . . . . . .
                                . . . . . . . . .
                              </Grid>
                            </Level>)",
                         1);
    }

    // Looked up anew on each call, so it gives the current view even after a replay.
    static PuzzleView& View() { return *Game().GetPuzzleViewController()->GetPuzzleView(); }
};

TEST_F(PuzzleScreenTest, TheOutlineFollowsBlockedCellsAndTheBoardFitsTheScreen) {
    const auto border = Game().GetBoardController().GetComponent<BorderController>();
    // The positions are corners between cells, so they run to (9,6) on a board of 9 by 6. A
    // corner's mask adds 1 for a playable cell at its lower right, 2 at its lower left, 4 at its
    // upper left and 8 at its upper right. Corner (2,2) has the blocked cell at its lower right:
    // 15 - 1 = 14. Corner (3,3) has it at its upper left: 15 - 4 = 11.
    const std::pair<IntVector2, int> masks[] = {{{0, 0}, 0}, {{1, 0}, 1},  {{9, 0}, 2},  {{9, 6}, 4},
                                                {{0, 6}, 8}, {{2, 2}, 14}, {{3, 3}, 11}, {{5, 4}, 15}};
    for (const auto& [corner, mask] : masks) {
        EXPECT_EQ(static_cast<int>(border->TileAt(corner.x, corner.y)->Direction()), mask)
            << corner.x << "," << corner.y;
    }

    const Vec2 left = PuzzleDriver::ScreenPoint({0, 3});
    const Vec2 right = PuzzleDriver::ScreenPoint({8, 3});
    EXPECT_NEAR(left.x, Screen::Size().x - right.x, 1);
    // The centres of the end cells lie eight cells apart, so a sixteenth of that is half a cell
    // and an eighth a whole one. The first bound keeps the outer cell fully on the screen, and the
    // second keeps the margin under half a cell.
    EXPECT_GT(left.x, (right.x - left.x) / 16);
    EXPECT_LT(left.x, (right.x - left.x) / 8);
}

// The outline draws nothing within the board; between the cells, the ground is the cells' own.
TEST_F(PuzzleScreenTest, TheGroundShowsBetweenTheCellsWithinTheBoard) {
    constexpr Color kGround = Color::FromBytes(0x21, 0x2B, 0x52);
    const auto border = Game().GetBoardController().GetComponent<BorderController>();
    EXPECT_FALSE(border->TileAt(5, 4)->GetComponent<MeshRenderer>()->Enabled());

    // Halfway between the centres of two cells that touch diagonally lies their shared corner,
    // here (5,4), the same corner whose outline piece was just found to be switched off.
    const Vec2 corner = (PuzzleDriver::ScreenPoint({4, 3}) + PuzzleDriver::ScreenPoint({5, 4})) / 2.f;
    const Color seen = Texture(Graphics::CaptureScreen()).GetPixel(FloorToInt(corner.x), FloorToInt(corner.y));
    EXPECT_LT(glm::distance(seen.ToVec4(), kGround.ToVec4()), 0.03f) << seen.r << " " << seen.g << " " << seen.b;
}

TEST_F(PuzzleScreenTest, AGoalCountsAtOnceButItsViewWaitsForTheFlight) {
    Goal& goal = *Game().Game().GetGoal();
    const Ptr<RecipeItemMessage> item = Game().Puzzle()->RecipeItems().front();
    const auto shown = GameObject::Find("RecipeHolder")->GetComponentInChildren<FontController>();

    // The 4 pieces meet the first goal in full. The count drops to 0 in this call, while the label
    // keeps its old text until the pieces land.
    ASSERT_TRUE(Game().Goals().AddFlyingRecipeAmount(goal, item, Vec3(0), 0, 1, 1, 4));
    EXPECT_EQ(goal.RemainingForItem(item), 0);
    EXPECT_EQ(shown->GetText(), "4");
    // Nothing remains to be collected for the item, so a further flight is refused.
    EXPECT_FALSE(Game().Goals().AddFlyingRecipeAmount(goal, item, Vec3(0), 0));

    // Letting the flight finish is what clears the label and brings up the mark of a reached goal.
    puzzle.Settle();
    EXPECT_EQ(shown->GetText(), "");
    EXPECT_TRUE(GameObject::Find("Reached"));
}

TEST_F(PuzzleScreenTest, ExtraMovesCountUpOnceEvenWhenMoreArriveMeanwhile) {
    Game().Moves().AddMovesToGame(5);
    // The level starts with 3 moves and 5 are added, so partway through the count the display must
    // lie strictly between 3 and 8.
    driver.Advance(0.7f);
    EXPECT_GT(View().Moves(), 3);
    EXPECT_LT(View().Moves(), 8);

    // The second grant arrives while the first is still counting. It must join that count, and the
    // total comes to 3 + 5 + 2 = 10.
    Game().Moves().AddMovesToGame(2);
    EXPECT_EQ(GameObject::Find("MovesText")->GetTransform()->Parent()->GetComponentsInChildren<FontController>().size(),
              3u);
    driver.Advance(1.5f);
    EXPECT_EQ(View().Moves(), 10);
}

TEST_F(PuzzleScreenTest, AReplayResetsTheDisplayAndStartsTheBoardAgain) {
    const Ref<PuzzleView> first = &View();
    // Spends a move first, so that the reset to 3 below has something to undo.
    puzzle.PlayBot(1);
    SetUp();
    // The reference taken before the replay must still hold: the view outlives the entry of a new
    // level.
    EXPECT_TRUE(first);
    EXPECT_EQ(View().Moves(), 3);
    // Shows that the board accepts play again and that the reset counter is live, going from 3 to
    // 2.
    EXPECT_TRUE(puzzle.PlaySuggestedMove());
    EXPECT_EQ(View().Moves(), 2);
}

} // namespace
} // namespace velmora
