#include "driver/PuzzleDriver.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/slots/SlotPropertyGlass.h"
#include "puzzle/tiles/TilePropertyCopycat.h"
#include "puzzle/tiles/TilePropertyQuestionBox.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using Rows = std::vector<std::string>;

/// Small boards of the collectible kinds, played by touch. Colours 1 to 4 are laid so that nothing matches but what
/// a test swaps.
class Collectibles : public testing::Test {
protected:
    static GameController& Game() { return GameController::Instance(); }
    static Ref<Slot> At(IntVector2 cell) { return Game().Board().SlotAt(cell); }
    static TilePropertyType TypeAt(IntVector2 cell) {
        const Ref<Slot> slot = At(cell);
        return slot && slot->HasTile() ? slot->GetTile()->Type() : TilePropertyType::None;
    }
    static int Remaining(const Ptr<RecipeItemMessage>& item) { return Game().Game().GetGoal()->RemainingForItem(item); }

    void Enter(std::string_view ruleset, std::string_view goals, std::string_view grid, std::string_view extra = "",
               int seed = 1) {
        puzzle.EnterText(Format(R"(<Level id="903" ruleset="{0}" moves="9" colors="1 2 3 4" {3}>{1}<Grid>{2}</Grid></Level>)",
                                ruleset, goals, grid, extra),
                         seed);
    }

    Driver driver;
    PuzzleDriver puzzle{driver};
};

TEST_F(Collectibles, DropDebug) {
    puzzle.EnterText(R"(<Level id="9003" ruleset="Arctic" goal="Drop" moves="25" colors="1 2 3 4">
  <Goal tile="DropIngredient" dropIngredientType="Type1" amount="2"/>
  <Key is="i" tile="DropIngredient type=Type1"/>
  <Key is="t" slot="DropTarget"/>
  <goal><drop minAmount="2"/></goal>
  <settings><ingredients/></settings>
  <Grid>
    . i . . . .
    . . . . . .
    . . . . . .
    . . . . . .
    . . . . . .
    t t t t t t
  </Grid>
</Level>)",
                     1);
    EXPECT_EQ(Game().Puzzle()->goal->drop->minAmount, 2);
    EXPECT_EQ(Game().Game().GetLevelType(), LevelType::Drop);
    EXPECT_TRUE(Game().GetBoardController().ShouldAddDropIngredientTile());
    for (int i = 0; i < 4; ++i) {
        puzzle.PlayBot(1);
        ADD_FAILURE() << PuzzleDriver::Describe() << " dropped " << Game().State().numPiecesDroppedSinceLastIngredient
                      << " should " << Game().GetBoardController().ShouldAddDropIngredientTile();
    }
}

} // namespace
} // namespace velmora::test
