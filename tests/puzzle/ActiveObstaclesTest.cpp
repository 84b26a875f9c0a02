/*
 * Plays small hand-made levels through the puzzle driver and checks how obstacles that act on
 * their own respond to matches, blasts and turns. Each level test puts its obstacle on a 7 by 7
 * board, makes a move chosen to touch or miss it, and then compares the obstacle's state, the
 * board and what is left of the goal. The board reacts after a move, so states that pass before it
 * settles are gathered while waiting. Cells are written as column and row, with row 0 at the top.
 * Many tests share one move: swapping 1,6 with 0,6 lines up three fives in column 0, next to an
 * obstacle at 1,5.
 */
#include "driver/PuzzleDriver.h"
#include "engine/assets/Node.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/PuzzleLevelTest.h"
#include "puzzle/TestGrids.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/specials/ArcticRocketManager.h"
#include "puzzle/states/input/BoardStateIdle.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/active/TilePropertyBoardBomb.h"
#include "puzzle/tiles/active/TilePropertyBurrow.h"
#include "puzzle/tiles/active/TilePropertyChargeable.h"
#include "puzzle/tiles/active/TilePropertyChargeableCannon.h"
#include "puzzle/tiles/active/TilePropertyControl.h"
#include "puzzle/tiles/active/TilePropertyFireworkPad.h"
#include "puzzle/tiles/active/TilePropertyPinata.h"
#include "puzzle/tiles/pieces/TilePropertySpider.h"
#include "puzzle/tiles/pieces/TilePropertySplitter.h"
#include "puzzle/tiles/spreading/TilePropertySpreadablePlus.h"
#include "support/TestEngine.h"
#include "tools/levels/LevelFormat.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kSize = 7;

// Position counts a bomb's quarters from the top left: 0 and 1 are the upper two, 2 and 3 the
// lower two. A whole bomb needs the four keys on a matching square of cells.
const char* const kBombKeys = R"(<Key is="B0" tile="BoardBomb position=0"/><Key is="B1" tile="BoardBomb position=1"/>
                                 <Key is="B2" tile="BoardBomb position=2"/><Key is="B3" tile="BoardBomb position=3"/>
                                 <Key is="P" tile="FireworkPad"/><Key is="C" tile="Control"/>)";

class ActiveObstacles : public PuzzleLevelTest {
protected:
    /// A board of five colours without a match but for the given cells; one far piece of colour 6 keeps the level
    /// going.
    void Enter(Cells cells, std::string_view goal, std::string_view ruleset = "Arctic",
               std::string_view keys = kBombKeys) {
        // Colour 6 is not among the level's five colours, and its goal of 50 is far more than a
        // test clears, so the level does not end as won when the tested obstacle's goal is met.
        cells.insert({{6, 6}, "6"});
        const std::string grid = QuietGrid(kSize, kSize, cells);
        // The placeholders are numbered out of order: the keys are argument 2 and the goal
        // argument 3, though the goal's text comes later in the call and earlier in the level. The
        // 9 moves are what the tests of moves left count down from.
        puzzle.EnterText(Format(R"(<Level id="950" ruleset="{0}" moves="9" colors="1 2 3 4 5">{3}
                                   <Goal color="6" amount="50"/>{2}<Grid>{1}</Grid></Level>)",
                                ruleset, grid, keys, goal),
                         1);
    }

    // Asks the running goal and not the level's text, so the answer changes as pieces are cleared
    // or added. The colour matters for coloured pieces; other types leave it at None.
    static int GoalLeft(TilePropertyType type, TileColor color = TileColor::None) {
        const auto item = RecipeItemMessage::ForTile(type);
        item->color = color;
        return Game().Game().GetGoal()->RemainingForItem(item);
    }

    // Meant for the end of a test, once the board has settled: no animation may have run out of
    // time, and the view must agree with the board.
    void ExpectClean() {
        EXPECT_FALSE(Logged("animationTimeout"));
        EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
    }
};

TEST_F(ActiveObstacles, ABoardBombTakesAHitOnEachQuarterAndThenClearsTheBoard) {
    const IntVector2 anchor{2, 2};
    Enter({{anchor, "B0"}, {{3, 2}, "B1"}, {{2, 3}, "B2"}, {{3, 3}, "B3"}, {{1, 1}, "3"}, {{5, 4}, "-"}, {{4, 4}, "|"}},
          R"(<Goal tile="BoardBomb" amount="1"/>)");
    // The quarter at position 0 is the anchor, and it holds the damage of all four. The test
    // therefore keeps asking this one object, whichever quarter is hit.
    const auto bomb = KindAt<TilePropertyBoardBomb>(anchor);
    ASSERT_TRUE(bomb && bomb->IsAnchor());
    EXPECT_EQ(KindAt<TilePropertyBoardBomb>({3, 3})->Hitpoints(), 1);

    // Brings a 3 down beside the one at 1,1 and makes a match in row 1, directly above the top
    // left quarter. The other three do not touch it.
    puzzle.Swap({2, 0}, {2, 1});
    EXPECT_TRUE(bomb->IsPositionDamaged(0)) << "a match beside a quarter hits it";
    EXPECT_FALSE(bomb->IsPositionDamaged(1) || bomb->IsPositionDamaged(2) || bomb->IsPositionDamaged(3));
    EXPECT_EQ(KindAt<TilePropertyBoardBomb>(anchor)->Hitpoints(), 0) << "a damaged quarter is no target";
    EXPECT_FALSE(bomb->PrioritizedByFirework());
    EXPECT_FALSE(bomb->AffectedBySpecialTileType(SpecialTileType::TypeDestroyer));
    EXPECT_FALSE(bomb->AffectedBySpecialTileType(SpecialTileType::BoardBomb));

    // The piece at 5,4 moves up into row 3 and goes off along it, through both lower quarters. The
    // upper right one, at 3,2, is left for the last move.
    puzzle.Swap({5, 4}, {5, 3});
    EXPECT_TRUE(bomb->IsPositionDamaged(2) && bomb->IsPositionDamaged(3));
    EXPECT_FALSE(bomb->IsPositionDamaged(1)) << "a quarter passes nothing on to its neighbours";
    EXPECT_EQ(GoalLeft(TilePropertyType::BoardBomb), 1) << "three quarters do not explode";

    // Compares the tile itself and not its colour, since the piece that refills the corner may
    // have the same colour.
    const Ptr<Tile> farTile = At({0, 6})->GetTile();
    // Swapped into column 3, this piece reaches 3,2, the last whole quarter. That fourth hit sets
    // the bomb off.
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
        // Two matches are laid out. The fours line up in row 6 right under the control at 4,5; the
        // fives line up in column 0, away from it.
        Enter({{{1, 1}, "P"},
               {control, "C"},
               {{3, 6}, "4"},
               {{4, 6}, "4"},
               {{5, 5}, "4"},
               {{0, 4}, "5"},
               {{0, 5}, "5"},
               {{1, 6}, "5"}},
              "", ruleset);
        const auto pad = KindAt<TilePropertyFireworkPad>({1, 1});
        ASSERT_TRUE(pad);
        EXPECT_TRUE(pad->IsReady()) << "with a control off, the first settle fires nothing";

        const auto lantern = KindAt<TilePropertyControl>(control);
        bool launched = false;
        // Makes a move and notes whether the control was on and the pad fired at any moment before
        // the board settled. Looking at the end would miss both: by then the control is off again
        // and the pad is ready.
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
        // The pair is control first, pad second. This move must light the one control on the
        // board, which is enough for the pad to fire in both rulesets.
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
    // The call must answer no and log the problem instead of throwing. Exactly one entry is
    // expected, so an error logged once for each quarter would fail here.
    EXPECT_FALSE(KindAt<TilePropertyBoardBomb>({2, 2})->AffectedBySpecialTileType(SpecialTileType::Jumbo));
    const std::vector<std::string> exceptions = TakeExceptions();
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("specialTileType"), std::string::npos);
}

TEST_F(ActiveObstacles, BudsFlowerWhenHitAndLeaveTogether) {
    // The first bud lies under the match of threes in row 1, the second beside the fives in column
    // 0. Each move reaches one of them, so the time between the two hits can be examined.
    const IntVector2 first{2, 2};
    const IntVector2 second{1, 5};
    Enter({{first, "F"}, {second, "F"}, {{1, 1}, "3"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}},
          R"(<Goal tile="Chargeable" amount="2"/>)", "Arctic", R"(<Key is="F" tile="Chargeable"/>)");
    const auto bud = KindAt<TilePropertyChargeable>(first);
    ASSERT_TRUE(bud);
    puzzle.Swap({2, 0}, {2, 1});
    EXPECT_TRUE(bud->FullyCharged());
    EXPECT_EQ(bud->Hitpoints(), 0);
    EXPECT_FALSE(bud->AffectedBySpecialTileType(SpecialTileType::RowBlaster)) << "a flowered bud takes no more hits";
    // The goal goes from 2 to 1 while the flowered bud is still on the board, so counting on
    // removal would be too late.
    EXPECT_EQ(GoalLeft(TilePropertyType::Chargeable), 1) << "a bud counts when it flowers";
    // Reads the number on the screen, as the goal itself could be right while its counter lags
    // behind.
    const Ref<GameObject> shown = Driver::Find("RecipeHolder");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetComponentInChildren<FontController>()->GetText(), "1") << "the goal's counter follows at once";
    EXPECT_TRUE(At(first)->HasTileWithProperty(TilePropertyType::Chargeable)) << "it waits for the others";

    puzzle.Swap({1, 6}, {0, 6});
    EXPECT_EQ(GoalLeft(TilePropertyType::Chargeable), 0);
    EXPECT_FALSE(At(first)->HasTileWithProperty(TilePropertyType::Chargeable));
    EXPECT_FALSE(At(second)->HasTileWithProperty(TilePropertyType::Chargeable));
    ExpectClean();
}

TEST_F(ActiveObstacles, AWateringCanFillsWithItsColourAndSpraysItsLine) {
    // The three pieces of colour 3 that the first move matches fill the can, which then sprays down to the far piece.
    Enter({{{6, 0}, "W"}, {{1, 1}, "3"}}, "", "Arctic",
          R"(<Key is="W" tile="ChargeableCannon direction=Down color=3 maxCount=3"/>)");
    // The can stands at the top of column 6 and points down, so the lone piece of colour 6 at 6,6
    // is at the far end of its spray.
    const auto can = KindAt<TilePropertyChargeableCannon>({6, 0});
    ASSERT_TRUE(can);
    EXPECT_EQ(can->DisplayCount(), 3);
    EXPECT_EQ(can->Count(), 3);

    // The can is empty again by the time the board settles, so being full has to be caught on the
    // way.
    bool filled = false;
    puzzle.Drag({2, 0}, {2, 1});
    driver.WaitUntil(
        [&] {
            filled = filled || can->IsCharged();
            return PuzzleDriver::IsSettled();
        },
        "the can");
    EXPECT_TRUE(filled);
    // One piece of colour 6 cleared takes the goal from 50 to 49. No match could have done this,
    // as that piece has no partner.
    EXPECT_EQ(GoalLeft(TilePropertyType::Colored, static_cast<TileColor>(6)), 49)
        << "the spray reached the bottom of its column";
    EXPECT_FALSE(can->IsCharged()) << "it starts again";
    // The shown count follows the pieces that fly to the can, while the other count is the can's
    // own, so the two agree when none is in the air.
    EXPECT_EQ(can->DisplayCount(), can->Count()) << "every piece has landed";
    ExpectClean();
}

TEST_F(ActiveObstacles, SprinklersRaiseTheCountsOnTheirLineOnceAMoveInTheCandyFamily) {
    const char* const keys =
        R"(<Key is="K" tile="Cannon direction=Right"/><Key is="n" tile="Colored color=6 count=2"/>)";
    for (const auto& [ruleset, rises] : {std::pair("Candy", 1), std::pair("Garden", 1), std::pair("Kiwi", 0)}) {
        SCOPED_TRACE(ruleset);
        // The sprinkler at 0,3 points right along row 3 to the counted piece at 4,3. That piece
        // has a colour of its own, so the match in column 0 does not take it.
        Enter({{{0, 3}, "K"}, {{4, 3}, "n"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}}, "", ruleset, keys);
        const auto counted = [&] { return KindAt<TilePropertyColored>({4, 3})->Count(); };
        // The counts rise one after the other once the spray has left, while the board takes moves again.
        constexpr double kSprayTime = 1.5;
        Advance(kSprayTime);
        EXPECT_EQ(counted(), 2 + rises) << "the level's first settle fires them";
        puzzle.Swap({1, 6}, {0, 6});
        Advance(kSprayTime);
        // In the Candy family a move's scoring brings unmatched counts back to 1 first.
        EXPECT_EQ(counted(), rises ? 1 + rises : 2) << "and each move once more";
        ExpectClean();
    }
}

TEST_F(ActiveObstacles, MossCreepsInAMoveThatClearsNoneOfIt) {
    const auto countOf = [](TilePropertyType type) { return Game().Board().GetPropertyTypeCount(type); };
    const IntVector2 moss{1, 5};
    for (const std::string_view ruleset : {"Arctic", "Garden"}) {
        SCOPED_TRACE(ruleset);
        Enter({{moss, "M"}, {{1, 1}, "3"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}},
              R"(<Goal tile="Spreadable" amount="1"/>)", ruleset, R"(<Key is="M" tile="Spreadable"/>)");
        // Matches in row 1, four rows above the moss, so nothing of it is cleared and it may
        // creep. One patch becomes two, and the goal grows from 1 to 2 with it.
        puzzle.Swap({2, 0}, {2, 1});
        EXPECT_EQ(countOf(TilePropertyType::Spreadable), 2);
        EXPECT_EQ(GoalLeft(TilePropertyType::Spreadable), 2) << "new moss is more to clear";
        if (ruleset != "Arctic") {
            ExpectClean();
            continue;
        }
        puzzle.Swap({1, 6}, {0, 6});
        EXPECT_FALSE(At(moss)->HasTileWithProperty(TilePropertyType::Spreadable)) << "a match beside it clears it";
        // At most one and not exactly one, because the patch that has just grown may lie beside
        // the same match and be cleared with the old one.
        EXPECT_LE(countOf(TilePropertyType::Spreadable), 1) << "and the rest does not creep in that move";
        ExpectClean();
    }
}

TEST_F(ActiveObstacles, ThickMossLosesALayerAHitAndThickensAgainInAQuietMove) {
    const IntVector2 moss{1, 5};
    Enter({{moss, "T"}, {{4, 1}, "1"}, {{6, 1}, "1"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}}, "", "Arctic",
          R"(<Key is="T" tile="SpreadablePlus layer=2"/>)");
    const auto thick = KindAt<TilePropertySpreadablePlus>(moss);
    ASSERT_TRUE(thick);
    // One hit takes the patch from two layers to one and leaves it on the board. That hit also
    // keeps it from spreading in this move.
    puzzle.Swap({1, 6}, {0, 6});
    EXPECT_EQ(thick->Layers(), 1);
    EXPECT_EQ(Game().Board().GetPropertyTypeCount(TilePropertyType::SpreadablePlus), 1) << "a hit one does not creep";

    // Lines up three ones in the top right, far from the patch. In this quiet move it gains back
    // its second layer and also grows a second patch.
    puzzle.Swap({5, 0}, {5, 1});
    EXPECT_EQ(thick->Layers(), 2);
    EXPECT_EQ(Game().Board().GetPropertyTypeCount(TilePropertyType::SpreadablePlus), 2);
    ExpectClean();
}

TEST_F(ActiveObstacles, MossShowsAStripTowardsARowNeighbourOnlyWhileThatNeighbourIsMossOfEitherKind) {
    // Accepts either kind of moss. A position outside the board gives an empty slot and counts as
    // no moss, which the checks at the left and right edges need.
    const auto spreadingAt = [](int x, int y) {
        const Ref<Slot> slot = At(x, y);
        return slot && (slot->HasTileWithProperty(TilePropertyType::Spreadable) ||
                        slot->HasTileWithProperty(TilePropertyType::SpreadablePlus));
    };
    // Searches disabled renderers too, since a hidden strip is just what some checks are after. A
    // tile without a strip of that name counts as not showing it.
    const auto stripShown = [](int x, int y, std::string_view side) {
        for (const Ref<MeshRenderer>& renderer :
             At(x, y)->GetTile()->tileBehaviour->GetGameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
            if (renderer->ObjectName() == side) {
                return renderer->Enabled();
            }
        }
        return false;
    };
    // Thin thick moss beside the match, plain moss beyond it: clearing the thick one must part the plain one from it.
    Enter({{{1, 5}, "t"}, {{2, 5}, "M"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}},
          R"(<Goal tile="Spreadable" amount="1"/>)", "Arctic",
          R"(<Key is="M" tile="Spreadable"/><Key is="t" tile="SpreadablePlus layer=1"/>)");
    ASSERT_TRUE(stripShown(2, 5, "SideLeft")) << "the two patches start joined";
    puzzle.Swap({1, 6}, {0, 6});
    // The thick patch has one layer, so a single hit removes it. Without this the strip check
    // below could pass with nothing having changed.
    ASSERT_FALSE(At(1, 5)->HasTileWithProperty(TilePropertyType::SpreadablePlus));
    // Goes over the whole board, because the plain moss may have crept in the same move and its
    // new patches must have the right strips too.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (At(x, y) && At(x, y)->HasTileWithProperty(TilePropertyType::Spreadable)) {
                SCOPED_TRACE(Concat("moss at ", x, ",", y));
                EXPECT_EQ(stripShown(x, y, "SideLeft"), spreadingAt(x - 1, y));
                EXPECT_EQ(stripShown(x, y, "SideRight"), spreadingAt(x + 1, y));
            }
        }
    }
    ExpectClean();
}

TEST_F(ActiveObstacles, AFullBasketTipsFourPiecesOfItsColourOutAndStartsAgain) {
    const IntVector2 basket{1, 5};
    Enter({{basket, "P"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}}, "", "Arctic",
          R"(<Key is="P" tile="Pinata color=4 stage=3"/>)");
    const auto pinata = KindAt<TilePropertyPinata>(basket);
    ASSERT_TRUE(pinata);
    EXPECT_EQ(pinata->RocketTargetPriority(), 2 * 3 + 3) << "the goal needs none of its colour";
    // Counts coloured pieces alone. The basket has a colour as well, but it is of another type and
    // so does not add to the number.
    const auto piecesOf = [](TileColor color) {
        return std::ranges::count_if(Game().Board().Tiles(), [color](const Ptr<Tile>& tile) {
            return tile->Type() == TilePropertyType::Colored && tile->GetColor() == color;
        });
    };
    const TileColor color = pinata->GetColor();
    const auto before = piecesOf(color);
    puzzle.Swap({1, 6}, {0, 6});
    EXPECT_EQ(pinata->message->stage, 1) << "a match beside it filled it, and it has tipped out";
    // A lower bound, not the full four: the board is refilled in the same move, and pieces of the
    // basket's colour can come and go with that.
    EXPECT_GE(piecesOf(color), before + 2) << "it tipped pieces of its colour out";
    EXPECT_TRUE(pinata->TakeStartPieceFly().IsEmpty());
    ExpectClean();
}

TEST_F(ActiveObstacles, ASeedPodBurstsIntoTwoSmallerPods) {
    Enter({{{1, 5}, "D"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}}, R"(<Goal tile="Splitter" amount="4"/>)",
          "Arctic", R"(<Key is="D" tile="Splitter level=3"/>)");
    EXPECT_FALSE(KindAt<TilePropertySplitter>({1, 5})->RecipeItem()) << "only the smallest pods count";
    // A pod of level 3 gives two of level 2, and each of those two of level 1, so four small pods
    // can come from it. That is the amount the goal asks for.
    EXPECT_EQ(TilePropertySplitter::GetPotentialSplittersOnBoard(Game().Board()), 4);
    puzzle.Swap({1, 6}, {0, 6});
    std::vector<int> levels;
    for (const Ptr<Tile>& tile : Game().Board().Tiles()) {
        if (const auto pod = tile->PropertyForType<TilePropertySplitter>()) {
            levels.push_back(pod->Level());
        }
    }
    // After the burst two pods of level 2 stand for two small ones each, so the total is still
    // four. The goal stays at 4, because no pod of level 1 has been cleared yet.
    EXPECT_EQ(levels, std::vector<int>({2, 2}));
    EXPECT_EQ(TilePropertySplitter::GetPotentialSplittersOnBoard(Game().Board()), 4) << "nothing is lost in the burst";
    EXPECT_EQ(GoalLeft(TilePropertyType::Splitter), 4);
    ExpectClean();
}

TEST_F(ActiveObstacles, AMoleHitAtHomeRunsToTheNextMolehillOrIsCaught) {
    const char* const keys =
        R"(<Key is="H" tile="Burrow state=Reinforced"/><Key is="h" tile="Burrow state=Available"/>)";
    const IntVector2 home{1, 5};
    const IntVector2 free{4, 2};
    Enter({{home, "H"}, {free, "h"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}},
          R"(<Goal tile="Burrow" amount="1"/>)", "Arctic", keys);
    // Taken before the move, so the later check is on the molehill that was empty at the start and
    // not on a new one.
    const auto next = KindAt<TilePropertyBurrow>(free);
    EXPECT_EQ(next->Hitpoints(), 0) << "an empty molehill takes no hits";
    puzzle.Swap({1, 6}, {0, 6});
    EXPECT_FALSE(At(home)->HasTileWithProperty(TilePropertyType::Burrow)) << "the molehill it left is gone";
    EXPECT_TRUE(next->IsVulnerable()) << "the mole has settled in the free one";
    EXPECT_EQ(GoalLeft(TilePropertyType::Burrow), 1);

    // The same board without the free molehill at 4,2. Loading it replaces the level, so nothing
    // of the first mole's run carries over.
    Enter({{home, "H"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}}, R"(<Goal tile="Burrow" amount="1"/>)", "Arctic",
          keys);
    puzzle.Swap({1, 6}, {0, 6});
    EXPECT_EQ(GoalLeft(TilePropertyType::Burrow), 0) << "with nowhere to run, it is caught";
    ExpectClean();
}

TEST_F(ActiveObstacles, ALadybirdClimbsARowAfterEveryMoveAndMatchesItsColour) {
    const IntVector2 start{4, 5};
    Enter({{start, "L"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}}, "", "Arctic",
          R"(<Key is="L" tile="Spider color=2"/>)");
    // Holds the tile and not its slot, since the ladybird moves and the test asks where it ended
    // up.
    const Ptr<Tile> ladybird = At(start)->GetTile();
    const auto kind = ladybird->PropertyForType<TilePropertySpider>();
    EXPECT_TRUE(kind->CanMatchWith(At({1, 0})->GetTile())) << "a piece of its colour";
    EXPECT_FALSE(kind->CanMatchWith(At({2, 0})->GetTile()));
    puzzle.Swap({1, 6}, {0, 6});
    // Up one row, from 5 to 4. The match was in column 0, so nothing in column 4 was cleared that
    // could have moved the ladybird.
    EXPECT_EQ(ladybird->GetSlot()->Position(), IntVector2(4, 4));
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
    ExpectClean();
}

TEST_F(ActiveObstacles, ALadybirdClimbsPastAPieceThatAReplacedHintMarked) {
    // Two moves: the fives of column 0, and the fours of row 3 by way of the piece above the ladybird.
    Enter({{{4, 5}, "L"},
           {{0, 4}, "5"},
           {{0, 5}, "5"},
           {{1, 6}, "5"},
           {{4, 4}, "4"},
           {{3, 3}, "4"},
           {{5, 3}, "4"},
           {{2, 3}, "3"}},
          "", "Arctic", R"(<Key is="L" tile="Spider color=2"/>)");
    // The hint takes turns between the two, and the scripted player looks the suggestion up afresh, which may pick the
    // one that the hint is not showing.
    driver.Advance(30);
    // Two moves, as either match may be suggested first. After each one no tile on the board may
    // still be in the hint state, wherever it has moved to.
    for (int move = 0; move < 2; ++move) {
        ASSERT_TRUE(puzzle.PlaySuggestedMove());
        for (const Ptr<Tile>& tile : Game().Board().Tiles()) {
            EXPECT_NE(tile->State(), TileState::Hint)
                << tile->GetSlot()->ToString() << " keeps the hint after the move";
        }
    }
    ExpectClean();
}

TEST_F(ActiveObstacles, AMalformedObstacleIsRefusedWithALogLine) {
    try {
        // Refused while the text is read, before there is a board. The message must name the
        // level's id and the unknown kind.
        LevelFormat::Parse(R"(<Level id="1" moves="5"><Key is="G" tile="Gobbler"/><Grid>G</Grid></Level>)");
        ADD_FAILURE() << "a tile without a kind was read";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "level:1: no tile can be a Gobbler");
    }

    // A cannon must point somewhere; one that does not is left out and its cell filled as usual.
    Enter({{{1, 1}, "K"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}}, "", "Arctic", R"(<Key is="K" tile="Cannon"/>)");
    EXPECT_TRUE(Logged("A cannon needs a direction"));
    // The cell holds an ordinary coloured piece, so a key that cannot be used leaves no hole in
    // the board.
    EXPECT_TRUE(At({1, 1})->HasTileWithProperty(TilePropertyType::Colored));
    puzzle.Swap({1, 6}, {0, 6});
    // One move spent out of 9 shows that the level still takes moves after the bad key.
    EXPECT_EQ(Game().Moves().MovesLeft(), 8);
    ExpectClean();

    // Half a board bomb has no top-left quarter to count its hits: it stays, takes none, and the level plays on.
    Enter({{{3, 3}, "B3"}, {{0, 4}, "5"}, {{0, 5}, "5"}, {{1, 6}, "5"}}, "");
    EXPECT_TRUE(Logged("has no anchor"));
    // Position 3 is the lower right quarter, so its anchor would be at 2,2, where an ordinary
    // piece lies. With no one to record a hit, it reports no hitpoints.
    EXPECT_EQ(KindAt<TilePropertyBoardBomb>({3, 3})->Hitpoints(), 0);
    puzzle.Swap({1, 6}, {0, 6});
    EXPECT_EQ(Game().Moves().MovesLeft(), 8);
    ExpectClean();
}

} // namespace
} // namespace velmora::test
