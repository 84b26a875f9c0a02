#include "driver/PuzzleDriver.h"
#include "engine/assets/Node.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/specials/ArcticRocketManager.h"
#include "puzzle/tiles/TilePropertyBoardBomb.h"
#include "puzzle/tiles/TilePropertyControl.h"
#include "puzzle/tiles/TilePropertyFireworkPad.h"
#include "support/TestEngine.h"
#include "tools/levels/LevelFormat.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using Cells = std::map<IntVector2, std::string>;

constexpr int kSize = 7;

const char* const kBombKeys = R"(<Key is="B0" tile="BoardBomb position=0"/><Key is="B1" tile="BoardBomb position=1"/>
                                 <Key is="B2" tile="BoardBomb position=2"/><Key is="B3" tile="BoardBomb position=3"/>
                                 <Key is="P" tile="FireworkPad"/><Key is="C" tile="Control"/>)";

class ActiveObstacles : public testing::Test {
protected:
    static GameController& Game() { return GameController::Instance(); }
    static Ref<Slot> At(IntVector2 cell) { return Game().Board().SlotAt(cell); }
    template <class Kind>
    static Ptr<Kind> KindAt(IntVector2 cell) {
        return At(cell)->TileProperty<Kind>();
    }

    /// A board of five colours without a match but for the given cells; one far piece of colour 6 keeps the level
    /// going.
    void Enter(Cells cells, std::string_view goal, std::string_view ruleset = "Arctic", std::string_view keys = kBombKeys) {
        cells.insert({{6, 6}, "6"});
        std::string grid;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                grid += (cells.contains({x, y}) ? cells.at({x, y}) : Concat((x + 2 * y) % 5 + 1)) + " ";
            }
            grid += '\n';
        }
        puzzle.EnterText(Format(R"(<Level id="950" ruleset="{0}" moves="9" colors="1 2 3 4 5">{3}
                                   <Goal color="6" amount="50"/>{2}<Grid>{1}</Grid></Level>)",
                                ruleset, grid, keys, goal),
                         1);
    }

    static int GoalLeft(TilePropertyType type) {
        return Game().Game().GetGoal()->RemainingForItem(RecipeItemMessage::ForTile(type));
    }

    void ExpectClean() {
        EXPECT_FALSE(Logged("animationTimeout"));
        EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
    }

    Driver driver;
    PuzzleDriver puzzle{driver};
};

TEST_F(ActiveObstacles, ABoardBombTakesAHitOnEachQuarterAndThenClearsTheBoard) {
    const IntVector2 anchor{2, 2};
    Enter({{anchor, "B0"}, {{3, 2}, "B1"}, {{2, 3}, "B2"}, {{3, 3}, "B3"}, {{1, 1}, "3"}, {{5, 4}, "-"}, {{4, 4}, "|"}},
          R"(<Goal tile="BoardBomb" amount="1"/>)");
    const auto bomb = KindAt<TilePropertyBoardBomb>(anchor);
    ASSERT_TRUE(bomb && bomb->IsAnchor());
    EXPECT_EQ(KindAt<TilePropertyBoardBomb>({3, 3})->Hitpoints(), 1);

    puzzle.Swap({2, 0}, {2, 1});
    EXPECT_TRUE(bomb->IsPositionDamaged(0)) << "a match beside a quarter hits it";
    EXPECT_FALSE(bomb->IsPositionDamaged(1) || bomb->IsPositionDamaged(2) || bomb->IsPositionDamaged(3));
    EXPECT_EQ(KindAt<TilePropertyBoardBomb>(anchor)->Hitpoints(), 0) << "a damaged quarter is no target";
    EXPECT_FALSE(bomb->PrioritizedByFirework());
    EXPECT_FALSE(bomb->AffectedBySpecialTileType(SpecialTileType::TypeDestroyer));
    EXPECT_FALSE(bomb->AffectedBySpecialTileType(SpecialTileType::BoardBomb));

    puzzle.Swap({5, 4}, {5, 3});
    EXPECT_TRUE(bomb->IsPositionDamaged(2) && bomb->IsPositionDamaged(3));
    EXPECT_FALSE(bomb->IsPositionDamaged(1)) << "a quarter passes nothing on to its neighbours";
    EXPECT_EQ(GoalLeft(TilePropertyType::BoardBomb), 1) << "three quarters do not explode";

    const Ptr<Tile> farTile = At({0, 6})->GetTile();
    puzzle.Swap({4, 4}, {3, 4});
    EXPECT_EQ(GoalLeft(TilePropertyType::BoardBomb), 0);
    EXPECT_NE(At({0, 6})->GetTile(), farTile) << "the blast reaches the whole board";
    EXPECT_FALSE(At(anchor)->TileProperty<TilePropertyBoardBomb>());
    ExpectClean();
}

TEST_F(ActiveObstacles, PadsFireOnceEveryControlIsOnAndControlsTurnOffAtTheNextTurn) {
    for (const std::string_view ruleset : {"Arctic", "Garden"}) {
        SCOPED_TRACE(ruleset);
        const IntVector2 control{4, 5};
        Enter({{{1, 1}, "P"}, {control, "C"}, {{3, 6}, "4"}, {{4, 6}, "4"}, {{5, 5}, "4"}, {{0, 4}, "5"}, {{0, 5}, "5"},
               {{1, 6}, "5"}},
              "", ruleset);
        const auto pad = KindAt<TilePropertyFireworkPad>({1, 1});
        ASSERT_TRUE(pad);
        EXPECT_TRUE(pad->IsReady()) << "with a control off, the first settle fires nothing";

        const auto lantern = KindAt<TilePropertyControl>(control);
        bool launched = false;
        const auto watchPad = [&](IntVector2 from, IntVector2 to) {
            bool fired = false;
            bool lit = false;
            puzzle.Drag(from, to);
            driver.WaitUntil(
                [&] {
                    fired = fired || pad->State() == FireworkPadState::Fired;
                    launched = launched || ArcticRocketManager::HasLiveRockets();
                    lit = lit || lantern->IsOn();
                    return PuzzleDriver::IsSettled();
                },
                "the pad");
            return std::pair(lit, fired);
        };
        EXPECT_EQ(watchPad({5, 5}, {5, 6}), std::pair(true, true)) << "a match beside the lantern lights it";
        EXPECT_EQ(launched, ruleset == "Arctic") << "the pad's clip launches an Arctic rocket";
        EXPECT_FALSE(lantern->IsOn()) << "the next turn starts with the lanterns off";
        EXPECT_TRUE(pad->IsReady());
        EXPECT_EQ(watchPad({1, 6}, {0, 6}), std::pair(false, false)) << "an unlit lantern holds the pads";
        ExpectClean();
    }
}

TEST_F(ActiveObstacles, ABoardBombAnswersUnknownSpecialsWithALoggedErrorAndNoHit) {
    Enter({{{2, 2}, "B0"}, {{3, 2}, "B1"}, {{2, 3}, "B2"}, {{3, 3}, "B3"}}, "");
    EXPECT_FALSE(KindAt<TilePropertyBoardBomb>({2, 2})->AffectedBySpecialTileType(SpecialTileType::Jumbo));
    const std::vector<std::string> exceptions = TakeExceptions();
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("specialTileType"), std::string::npos);
}

TEST_F(ActiveObstacles, AMalformedObstacleIsRefusedWithALogLine) {
    try {
        LevelFormat::Parse(R"(<Level id="1" moves="5"><Key is="G" tile="Gobbler"/><Grid>G</Grid></Level>)");
        ADD_FAILURE() << "a tile without a kind was read";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "level:1: no tile can be a Gobbler");
    }

    // A cannon must point somewhere; one that does not is left out and its cell filled as usual.
    Enter({{{1, 1}, "K"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}}, "", "Arctic", R"(<Key is="K" tile="Cannon"/>)");
    EXPECT_TRUE(Logged("Cannon"));
    EXPECT_TRUE(At({1, 1})->HasTileWithProperty(TilePropertyType::Colored));
    puzzle.Swap({1, 6}, {0, 6});
    EXPECT_EQ(Game().MovesLeft(), 8);
    ExpectClean();
}

} // namespace
} // namespace velmora::test
