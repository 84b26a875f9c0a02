/*
 * Plays small levels to check how the board moves from one state to the next: hints, swaps that
 * succeed or fail, cascades, delayed hits, falling and reshuffles. A test enters a grid written as
 * text, top row first, acts by touch or by writing to the running level, lets the board settle,
 * and compares tiles, views and moves left. Several tests look or act before the board has
 * settled, because that moment in between is what they are about.
 */
#include "driver/PuzzleDriver.h"
#include "puzzle/PuzzleLevelTest.h"
#include "puzzle/TestGrids.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/views/HintBorderHelper.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "puzzle/states/removal/BoardStateMatching.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class BoardStates : public PuzzleLevelTest {
protected:
    static int HintedTiles() {
        return static_cast<int>(std::ranges::count(Game().Board().Tiles(), TileState::Hint, &Tile::State));
    }

    // A picture may be parented elsewhere while its tile is being swapped. At rest each one has to
    // hang under its own tile's behaviour again, or it would no longer move with the tile.
    static bool PicturesAreWithTheirTiles() {
        return std::ranges::all_of(Game().Board().Tiles(), [](const Ptr<Tile>& tile) {
            return tile->Property()->ViewObject()->GetTransform()->Parent() == tile->tileBehaviour->GetTransform();
        });
    }

    // The text in more lands between the goal and the grid, which is where the portal tests define
    // the extra letters their grids use.
    void Enter(std::string_view ruleset, std::string_view grid, std::string_view more = "") {
        puzzle.EnterText(Format(R"(<Level id="901" ruleset="{0}" moves="9" colors="1 2 3 4 5 6">
                                   <Goal color="1" amount="500"/>{2}<Grid>{1}</Grid></Level>)",
                                ruleset, grid, more),
                         1);
    }

    // Also asked on frames while a level is still being entered, so the scene has to be known to
    // exist before its board controller is touched.
    static bool Reshuffling() {
        return LevelSceneExists() && LevelBoardController().GetCurrentStateName() == "Reshuffling";
    }

    /// Pauses the reshuffle under way for longer than a blocking clip is given, so that the clip may end or be cut
    /// while the board waits, then goes on and expects the board to come to rest with a move and its moves kept.
    void PauseAndGoOn(const std::string& what) {
        // A failed ASSERT leaves this helper only; the caller's loop still goes on to its next
        // case.
        ASSERT_TRUE(Reshuffling()) << what;
        Game().GetPuzzleViewController()->PauseGameplay();
        driver.WaitFor("LevelPauseDialog/Continue");
        ASSERT_TRUE(Game().Flow().IsPaused()) << what;
        driver.Advance(12);
        driver.Tap("LevelPauseDialog/Continue");
        // An exception from settling is recorded as a failure with its case named, and the checks
        // after it still run.
        EXPECT_NO_THROW(puzzle.Settle()) << what;
        EXPECT_TRUE(Game().Flow().IsPlaying()) << what;
        EXPECT_EQ(Game().Moves().MovesLeft(), 9) << what;
        EXPECT_TRUE(Game().State().suggestedMatch) << what;
        EXPECT_EQ(PuzzleDriver::FindViewFault(), "") << what;
    }
};

TEST_F(BoardStates, TheHintComesAfterFiveSecondsAndGoesWithTheMove) {
    Enter("Arctic", kOneMoveGrid);
    const auto borders = [] {
        return Game().Board().GetSlotFactory().SlotParent()->GetComponentsInChildren<HintBorderHelper>().size();
    };
    driver.Advance(3);
    EXPECT_EQ(HintedTiles(), 0);
    // Brings the idle time to 5.5 seconds, just past the five after which the hint is due.
    driver.Advance(2.5);
    EXPECT_EQ(HintedTiles(), 4);
    EXPECT_EQ(borders(), 4u);

    puzzle.Swap({2, 1}, {2, 0});
    EXPECT_EQ(Game().Moves().MovesLeft(), 8);
    EXPECT_EQ(HintedTiles(), 0);
    EXPECT_EQ(borders(), 0u);
}

TEST_F(BoardStates, TwoTapsSwapOnlyWhereTheSelectionPersists) {
    // Only the first element spells out std::pair; it fixes the type for the braces after it.
    // Eight moves left means that the second tap completed the swap, nine that it did not.
    for (const auto& [ruleset, movesLeft] : {std::pair("Candy", 8), {"Arctic", 9}}) {
        Enter(ruleset, kOneMoveGrid);
        puzzle.Tap({2, 1});
        driver.Advance(0.3);
        puzzle.Tap({2, 0});
        EXPECT_EQ(Game().Moves().MovesLeft(), movesLeft) << ruleset;
    }
}

TEST_F(BoardStates, RefusedAndFailedSwapsLeaveEveryPictureWithItsTile) {
    Enter("Arctic", "1 1 3 4 5\n3 4 1 2 6\n5 6 2 3 4\n2 3 4 5 6\n4 5 6 1 2\n6 1 2 # 4");
    const std::vector<std::string> before = PuzzleDriver::Rows();
    // (3, 5) is a blocked cell, so this drag is refused. The next swap starts from the same cell
    // while its picture is still away, and fails because exchanging the 2 and the 1 lines up no
    // three.
    puzzle.Drag({2, 5}, {3, 5});
    driver.Advance(0.5);
    EXPECT_FALSE(PicturesAreWithTheirTiles());
    puzzle.Swap({2, 5}, {1, 5});
    EXPECT_TRUE(PicturesAreWithTheirTiles());
    EXPECT_EQ(PuzzleDriver::Rows(), before);
    EXPECT_EQ(Game().Moves().MovesLeft(), 9);
}

TEST_F(BoardStates, TilesStillGlidingBackReachTheirCellsWhateverIsSwappedNext) {
    // The first pair lies far from the gliding tiles; the second is the very pair still on its way
    // back.
    for (const IntVector2 next : {IntVector2(0, 5), IntVector2(1, 0)}) {
        Enter("Arctic", kOneMoveGrid);
        puzzle.Drag({1, 0}, {2, 0});
        driver.WaitUntil([] { return Game().BoardIsIdle(); }, "the swap to fail");
        ASSERT_EQ(At(1, 0)->GetTile()->State(), TileState::SwappingBack);
        driver.Drag(PuzzleDriver::ScreenPoint(next), PuzzleDriver::ScreenPoint(next + IntVector2(1, 0)), 1);
        // Shows that the second swap was taken up. Without it the check after settling would say
        // nothing about overlapping swaps.
        ASSERT_FALSE(Game().BoardIsIdle());
        puzzle.Settle();
        EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
    }
}

TEST_F(BoardStates, ACascadeCountsFromItsSecondMatch) {
    // The swap puts a 1 under the two 1s of the first column. When those three go, the 3 2 2 above
    // them drops, and its middle 2 lands in the fifth row beside 2 2, which makes the second
    // match.
    Enter("Cookie", "3 5 3 5 3\n2 3 5 3 5\n2 6 4 6 4\n1 4 6 4 6\n1 2 2 5 3\n4 1 3 6 5");
    const auto counts = New<std::vector<int>>();
    // The handler holds its own reference to the list, so the list lives as long as the handler
    // does.
    BoardStateMatching::OnConsecutiveMatch() += [counts](int count) { counts->push_back(count); };
    puzzle.Swap({1, 5}, {0, 5});
    ASSERT_FALSE(counts->empty());
    EXPECT_EQ(counts->front(), 2);
    EXPECT_EQ(Game().State().consecutiveMatches, 0);
    EXPECT_EQ(Game().Moves().MovesLeft(), 8);
}

TEST_F(BoardStates, ATappedGroupEarnsTheSpecialOfItsSizeOnTheTappedCell) {
    using enum SpecialTileType;
    const std::tuple<const char*, int, SpecialTileType> cases[] = {
        {"CollapseBeta", 4, None},        {"CollapseBeta", 5, SquareBomb}, {"CollapseAlpha", 10, Bomb},
        {"CollapseGamma", 9, SquareBomb}, {"Avalanche", 9, TypeDestroyer},
    };
    for (const auto& [ruleset, size, earned] : cases) {
        std::string grid;
        for (int cell = 0; cell < 30; ++cell) {
            const int row = cell / 5;
            // Numbers the cells from the bottom row up, so the 1s form one connected group. With
            // size 9, cell 21 has place 6 and becomes a 1, while cell 24 has place 9 and becomes a
            // 2. The other cells alternate 2 and 3 by cell number; with five columns no two side
            // by side or one above the other are equal.
            const int placeFromBottom = (5 - row) * 5 + cell % 5;
            grid += Concat(placeFromBottom < size ? 1 : 2 + cell % 2, cell % 5 == 4 ? "\n" : " ");
        }
        Enter(ruleset, grid);
        // (1, 5) is in the bottom row and among the first four places, so it belongs to the group
        // at every size, and a special made there has nowhere to fall.
        puzzle.Tap({1, 5});
        const auto special = At(1, 5)->TileProperty<TilePropertySpecial>();
        EXPECT_EQ(special ? special->SpecialType() : None, earned) << ruleset << size;
        EXPECT_EQ(Game().Moves().MovesLeft(), 8);
    }
}

TEST_F(BoardStates, DelayedHitsLandInTimeAndSpareWhatIsImmuneOrGone) {
    Enter("Arctic", "1 1 3 4 5\n3 4 1 2 6\n5 6 2 3 4\n2 3 4 5 6\n4 5 6 1 2\n6 1 2 3 *");
    const Ptr<Tile> source = At(0, 0)->GetTile();
    const Ptr<Tile> victim = At(4, 0)->GetTile();
    const Ptr<Tile> bomb = At(4, 5)->GetTile();
    const Ptr<Tile> bystander = At(0, 5)->GetTile();
    const auto gone = New<Tile>();
    // The bomb is immune to the tile that causes both hits, so of two hits due at the same time
    // only the victim's may remove its tile.
    bomb->PropertyForType<TilePropertySpecial>()->ImmuneToSpecialTile = source;
    BoardLevelState& state = Game().State();
    for (const Ptr<Tile>& tile : {victim, bomb}) {
        state.DelayedDamageSlots.Add({tile->GetSlot(), source, SpecialTileType::RowBlaster, Time::Now() + 1});
    }
    // This tile was never put on the board, yet its match is already due; handling it must neither
    // fail nor touch another tile.
    state.DelayedMatchTiles.Add({gone, Time::Now()});
    Game().GetBoardController().TransitionToStateRemoving();

    // The hits are due after one second, so at 0.3 the victim must still be in place.
    driver.Advance(0.3);
    EXPECT_EQ(At(4, 0)->GetTile(), victim);
    puzzle.Settle();
    EXPECT_NE(At(4, 0)->GetTile(), victim);
    EXPECT_EQ(At(4, 5)->GetTile(), bomb);
    EXPECT_EQ(At(0, 5)->GetTile(), bystander);
    EXPECT_EQ(Game().Moves().MovesLeft(), 9);
}

TEST_F(BoardStates, TilesFindTheirWayUnderBlocksAndThroughPortals) {
    // (1, 2) lies under a block and cannot be filled from straight above. (4, 4) and (4, 5) have
    // blocks above and to their left, so their tiles have to come through the portal from (3, 3).
    Enter("Arctic", "v v v v #\no # o o #\no o o o #\no _ o i #\no o o # u\no o o # o",
          R"(<Key is="i" slot="PortalInlet id=1"/><Key is="u" slot="PortalOutlet id=1"/>)");
    for (const Ref<Slot>& slot : Game().Board().AllSlots()) {
        EXPECT_EQ(slot->HasTile(), slot->Type() == SlotType::Normal) << slot->ToString();
    }
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
}

TEST_F(BoardStates, ATileCirclingThroughAPortalComesToRest) {
    // The last column is a loop: its single tile starts on the inlet at (4, 4), and the outlet at
    // (4, 1) drops it towards that inlet again. The blocked fourth column keeps other tiles out.
    Enter("Cookie", "1 1 3 # #\n3 4 1 # u\n5 6 2 # o\n2 3 4 # o\n4 5 6 # 2+i\n6 1 2 # #",
          R"(<Key is="i" slot="PortalInlet id=1"/><Key is="u" slot="PortalOutlet id=1" />)");
    const float start = Time::Now();
    puzzle.Swap({2, 1}, {2, 0});
    EXPECT_LT(Time::Now() - start, 8);
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
}

TEST_F(BoardStates, ARequestedReshuffleKeepsTheTilesAndCostsNoMove) {
    Enter("Cookie", kOneMoveGrid);
    const auto before = Game().Board().Tiles().ToList();
    Game().ReshuffleRequested = true;
    driver.Step(2);
    puzzle.Settle();
    const auto after = Game().Board().Tiles().ToList();
    EXPECT_NE(after, before);
    // The lists hold the tiles themselves and not their colours, so this shows that the same tiles
    // were moved and none was replaced.
    EXPECT_TRUE(std::ranges::is_permutation(after, before));
    EXPECT_TRUE(Game().State().suggestedMatch);
    EXPECT_EQ(Game().Moves().MovesLeft(), 9);
    EXPECT_EQ(PuzzleDriver::FindViewFault(), "");
}

TEST_F(BoardStates, AReshufflePausedAtAnyMomentComesToRestOnceThePlayerGoesOn) {
    const auto startReshuffle = [&](const char* ruleset) {
        Enter(ruleset, kOneMoveGrid);
        Game().ReshuffleRequested = true;
        driver.WaitUntil(Reshuffling, "the reshuffle");
    };
    for (const char* ruleset : {"Cookie", "Arctic"}) {
        startReshuffle(ruleset);
        double length = 0;
        // A first, undisturbed run measures how long the reshuffle lasts under this ruleset. The
        // pauses are then placed at its start, in its middle and two frames before its end, while
        // the state still holds.
        for (; Reshuffling(); length += Driver::kFrame) {
            driver.Step();
        }
        for (const double pauseAfter : {0.0, length / 2, length - 2 * Driver::kFrame}) {
            startReshuffle(ruleset);
            driver.Advance(pauseAfter);
            PauseAndGoOn(Format("{0} after {1} of {2} s", ruleset, pauseAfter, length));
        }
    }
}

TEST_F(BoardStates, AStuckBoardPausedWhileItsReshuffleIsAnnouncedComesToRest) {
    // No swap helps here. The 1s at (0, 0) and (0, 2), for example, leave a gap at (0, 1), but the
    // cell beside that gap holds a 4. The board therefore reshuffles by itself while the level is
    // being entered.
    constexpr std::string_view kNoMoveGrid = "1 2 3 4 1\n3 4 1 2 3\n1 2 3 4 1\n3 4 1 2 3\n1 2 3 4 1\n3 4 1 2 3";
    for (const char* ruleset : {"Cookie", "Arctic"}) {
        // Its announcement lasts a second: before it, during it and once the tiles fly.
        for (const int framesIn : {0, 30, 70}) {
            const std::string what = Format("{0} after {1} frames", ruleset, framesIn);
            int left = framesIn;
            driver.AfterEachFrame([&](double) {
                // Counts only frames spent reshuffling: 0 stops on the first of them, 30 on the
                // thirty-first. The counter then goes below zero, so the interruption is asked for
                // once.
                if (Reshuffling() && left-- == 0) {
                    driver.InterruptAfter(0);
                }
            });
            // Entering would otherwise run on past the announcement; the interruption throws out
            // of it and leaves the board at the chosen frame.
            EXPECT_THROW(Enter(ruleset, kNoMoveGrid), DriverInterrupted) << what;
            // The hook refers to the local counter of this pass, so it must be gone before the
            // pass ends.
            driver.AfterEachFrame({});
            PauseAndGoOn(what);
        }
    }
}

} // namespace
} // namespace velmora::test
