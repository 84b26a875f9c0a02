/*
 * Checks how the finder turns a board into matches, special pieces and suggested moves, and which
 * swaps and taps the board allows, under different rulesets. Boards are written as rows of text in
 * which equal digits are equal colours, and `Mark` draws the slots found as x's in the same
 * layout, so that input and result can be compared by eye. A match found from one slot also
 * describes the special it makes, while a suggested move is a match that carries the two slots to
 * swap. Most cases build a fresh board, but the tests of successive suggestions and of the visible
 * window depend on the order of their calls.
 */
#include "engine/core/Time.h"
#include "puzzle/TestBoard.h"
#include "puzzle/control/BoardLevelState.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(MatchFinder, KeepsTheSlotsThatTheRulesetCountsAsAMatch) {
    // `matchOfTopLeft` has the same shape as `board` and marks the match found from cell (0,0),
    // whichever other matches the board may hold.
    struct Case {
        const char* name;
        Ruleset ruleset;
        Rows board;
        Rows matchOfTopLeft;
    };
    // Several boards appear under two rulesets to show that the rule differs and not the shape. In
    // {"11111", "22122"} the 1 under the middle of the line joins the match in Zeroziza and is
    // dropped in Zivad. In {"112", "213"} the tapped group needs no line: it runs from (0,0) to
    // (1,0) and down to (1,1).
    const Case cases[] = {
        {"a pair", Ruleset::Arctic, {"112"}, {"..."}},
        {"a line drops its side piece", Ruleset::Arctic, {"111", "212"}, {"xxx", "..."}},
        {"a square", Ruleset::Arctic, {"112", "113"}, {"xx.", "xx."}},
        {"no squares", Ruleset::Cookie, {"112", "113"}, {"...", "..."}},
        {"a gap", Ruleset::Candy, {"11.1"}, {"...."}},
        {"a branch off five", Ruleset::Zeroziza, {"11111", "22122"}, {"xxxxx", "..x.."}},
        {"no branches", Ruleset::Zivad, {"11111", "22122"}, {"xxxxx", "....."}},
        {"a blaster matches by colour", Ruleset::Kiwi, {"1-1"}, {"xxx"}},
        {"but not in Arctic", Ruleset::Arctic, {"1-1"}, {"..."}},
        {"a tapped group of any shape", Ruleset::CollapseComp, {"112", "213"}, {"xx.", ".x."}},
        {"a lone block", Ruleset::CollapseComp, {"12"}, {".."}},
        {"a lone block, single tap", Ruleset::CollapseGamma, {"12"}, {"x."}},
        {"specials group with specials", Ruleset::Avalanche, {"-b1"}, {"xx."}},
    };
    for (const Case& c : cases) {
        const TestBoard board(c.ruleset, c.board);
        // The finder returns a match object even where nothing matches. Its `Slots` are then empty
        // and the picture is nothing but dots, so the result can be read without a null check.
        EXPECT_EQ(board.Mark(board.Finder().FindMatchForSlot(board.At(0, 0))->Slots), c.matchOfTopLeft) << c.name;
    }
}

TEST(MatchFinder, LeavesOutTilesThatAreBusyOrChained) {
    // Each hindrance touches only the middle piece of "111", which leaves two pieces that do not
    // meet and so no match. The entries are plain function pointers, so their lambdas can capture
    // nothing and get the board as an argument.
    const std::pair<const char*, void (*)(const TestBoard&)> hindrances[] = {
        {"falling", [](const TestBoard& b) { b.At(1, 0)->GetTile()->MakeFall(); }},
        {"held", [](const TestBoard& b) { b.At(1, 0)->GetTile()->PreventMatchUntil(Time::Now() + 1); }},
        {"queued",
         [](const TestBoard& b) { b.Controller().State().DelayedMatchTiles.Add({b.At(1, 0)->GetTile(), 1}); }},
        {"chained", [](const TestBoard& b) { b.AddProperty(1, 0, SlotPropertyType::Chain); }},
    };
    for (const auto& [name, hinder] : hindrances) {
        // A new board for each case, because a hindrance changes the board's tiles, slots or queue
        // and would carry over into the next one.
        const TestBoard board(Ruleset::Arctic, {"111"});
        hinder(board);
        EXPECT_TRUE(board.Finder().FindMatchForSlot(board.At(0, 0))->Slots.empty()) << name;
    }
}

TEST(MatchFinder, ShapesMakeTheSpecialsOfTheirRuleset) {
    using enum SpecialTileType;
    struct Case {
        Ruleset ruleset;
        Rows board;
        SpecialTileType type;
        IntVector2 anchor;
        SpecialSlotType slotType = SpecialSlotType::None;
    };
    // In the tee, colour 1 fills row 0 and runs down column 1; in the corner, it fills row 0 and
    // runs down column 0. Both have five pieces, so the shape and not the count tells them apart.
    const Rows tee{"111", "212", "313"};
    const Rows corner{"111", "123", "132"};
    // The blaster lies across its line: four in a row make a column blaster and four in a column a
    // row blaster. The same corner makes a bomb, a square bomb or a cross blaster according to the
    // ruleset. Candy's five in a row makes no special tile but a special slot, hence `None` with
    // `Rainbow`.
    const Case cases[] = {
        {Ruleset::Arctic, {"1111"}, ColumnBlaster, {1, 0}},
        {Ruleset::Arctic, {"1", "1", "1", "1"}, RowBlaster, {0, 1}},
        {Ruleset::Arctic, {"11111"}, TypeDestroyer, {2, 0}},
        {Ruleset::Arctic, {"11", "11"}, Rocket, {0, 0}},
        {Ruleset::Arctic, tee, Bomb, {1, 0}},
        {Ruleset::Cookie, tee, DiagonalBlaster, {1, 0}},
        {Ruleset::Cookie, corner, Bomb, {0, 0}},
        {Ruleset::Zeroziza, {"11111", "22122"}, TypePainter, {2, 0}},
        {Ruleset::Zivad, corner, SquareBomb, {0, 0}},
        {Ruleset::Icecream, corner, CrossBlaster, {0, 0}},
        {Ruleset::Icecream, {"11", "11"}, Firework, {0, 0}},
        {Ruleset::Candy, {"11111"}, None, {2, 0}, SpecialSlotType::Rainbow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Concat(c.ruleset, " ", c.type));
        const TestBoard board(c.ruleset, c.board);
        const auto special = board.Finder().FindMatchForSlot(board.At(0, 0))->GetSpecialTileDescriptor(board.Board());
        EXPECT_EQ(special->specialTileType, c.type);
        EXPECT_EQ(special->specialSlotType, c.slotType);
        // The search starts at (0,0), yet the special may belong elsewhere: five in a row puts it
        // on the middle cell (2,0), and the tee on its stem at (1,0).
        EXPECT_TRUE(special->slot == board.Board().SlotAt(c.anchor));
    }
}

TEST(MatchFinder, ACandySquareOfAGoalColourMakesAJumboThatCarriesItsPieces) {
    const auto level = New<PuzzleMessage>();
    level->goal = New<LevelGoalMessage>();
    // Only colour 1 is a goal. The board holds a square of colour 1 at x 0 and 1 and one of colour
    // 2 at x 2 and 3, so the second shows that the shape alone makes no jumbo.
    level->goal->Items()->data[RecipeItemMessage::ForTile(TilePropertyType::Colored, TileColor::Color1)] = 10;
    const TestBoard board(Ruleset::Candy, {"1122", "1122"}, level);
    const auto specialAt = [&](int x) {
        return board.Finder().FindMatchForSlot(board.At(x, 0))->GetSpecialTileDescriptor(board.Board());
    };

    EXPECT_TRUE(specialAt(0)->jumbo);
    EXPECT_EQ(specialAt(0)->count, 4);
    EXPECT_FALSE(specialAt(2)->jumbo);
}

TEST(MatchFinder, SuggestsTheMoveThatMakesTheBestSpecialAndLeavesTheBoardAlone) {
    for (Ruleset ruleset : {Ruleset::Arctic, Ruleset::Candy, Ruleset::Kiwi}) {
        SCOPED_TRACE(Concat(ruleset));
        // Swapping (2,2) with (2,3) brings a 1 up into row 2 and completes five. Row 0 offers a
        // lesser move as a decoy: swapping (2,0) with (3,0) lines up three 2s.
        const TestBoard board(ruleset, {"22324", "56456", "11311", "45164"});
        // The tiles are listed before the search and compared after it, so a trial swap that was
        // not undone would show up.
        const std::vector<Ptr<Tile>> before = board.Board().Tiles().ToList();

        const Ptr<Match> move = board.Finder().FindSuggestedTiles();

        EXPECT_EQ(board.Mark(move->Slots), (Rows{".....", ".....", "xxxxx", "....."}));
        EXPECT_TRUE(move->slot1ToSwap == board.At(2, 2) && move->slot2ToSwap == board.At(2, 3));
        EXPECT_TRUE(board.Board().Tiles().ToList() == before);
    }
}

TEST(MatchFinder, CountsEachMoveOnce) {
    EXPECT_EQ(TestBoard(Ruleset::Arctic, {"1121"}).Finder().MoveCount(), 1);
    // The only swap that works is that of the two cells in the last column. It completes 111 above
    // and 222 below, and so counts as two, one for each colour lined up.
    EXPECT_EQ(TestBoard(Ruleset::Arctic, {"112", "221"}).Finder().MoveCount(), 2);
    // Arctic lets the last piece move into the gap to complete the three; Kiwi offers no such
    // move.
    EXPECT_EQ(TestBoard(Ruleset::Arctic, {"11.1"}).Finder().MoveCount(), 1);
    EXPECT_EQ(TestBoard(Ruleset::Kiwi, {"11.1"}).Finder().MoveCount(), 0);
    // With no move on the board the suggestion itself is null, unlike `FindMatchForSlot`, which
    // returns an empty match.
    EXPECT_FALSE(TestBoard(Ruleset::Arctic, {"123", "456"}).Finder().FindSuggestedTiles());
}

TEST(MatchFinder, PrefersLowMovesOutsideArcticAndGoesRoundEqualOnes) {
    // Rows 0 and 6 each offer one move that makes a three, and the blocked rows between keep the
    // two apart. Being equal in worth, they leave the choice to the ruleset's preference for a
    // row.
    const Rows rows{"1121", "####", "####", "####", "####", "####", "3343"};
    const TestBoard candy(Ruleset::Candy, rows);
    const Ptr<Match> low = candy.Finder().FindSuggestedTiles();
    EXPECT_EQ(low->slot1ToSwap->Y, 6);
    EXPECT_EQ(low->score, 3);

    const TestBoard arctic(Ruleset::Arctic, rows);
    EXPECT_EQ(arctic.Finder().FindSuggestedTiles()->slot1ToSwap->Y, 0);
    // The finder keeps its place among the equal moves from call to call, so these lines depend on
    // their order: row 0 first, then row 6, then round to row 0 again.
    EXPECT_EQ(arctic.Finder().GetNextBestMatch()->slot1ToSwap->Y, 6);
    EXPECT_EQ(arctic.Finder().GetNextBestMatch()->slot1ToSwap->Y, 0);
}

TEST(MatchFinder, SuggestsTappingASpecialUnlessAGroupOfFiveIsThere) {
    // The special at x 5 beats a group of four. In the next line the fifth 1 tips the choice to
    // the group, which is tapped at x 0.
    EXPECT_EQ(TestBoard(Ruleset::CollapseComp, {"11112b"}).Finder().FindSuggestedTiles()->slot1ToSwap->X, 5);
    EXPECT_EQ(TestBoard(Ruleset::CollapseComp, {"11111b"}).Finder().FindSuggestedTiles()->slot1ToSwap->X, 0);
}

TEST(MoveValidity, SwapsNeedFreeNeighboursWithNoWallBetween) {
    const TestBoard board(Ruleset::Arctic, {"1234", "5.#6", "1234"});
    // The right wall of (1,0) stands between it and (2,0), and the top wall of (3,1) between it
    // and (3,0). A wall belongs to one cell but must stop swaps from both sides.
    board.AddProperty(1, 0, SlotPropertyType::WallRight);
    board.AddProperty(3, 1, SlotPropertyType::WallTop);
    board.AddProperty(0, 2, SlotPropertyType::Trapped);
    board.At(3, 2)->GetTile()->MakeFall();
    struct Case {
        const char* name;
        IntVector2 from;
        IntVector2 to;
        bool valid;
    };
    // The valid swaps here line nothing up, since `IsValidMove` judges only whether two cells can
    // trade places. Direction counts where a cell is empty: a piece may move into the gap, but the
    // gap may not be dragged onto a piece.
    const Case cases[] = {
        {"away from a wall", {1, 0}, {0, 0}, true},      {"into an empty cell", {0, 1}, {1, 1}, true},
        {"out of an empty cell", {1, 1}, {0, 1}, false}, {"into a blocked cell", {2, 0}, {2, 1}, false},
        {"through a right wall", {1, 0}, {2, 0}, false}, {"through it from behind", {2, 0}, {1, 0}, false},
        {"through a top wall", {3, 0}, {3, 1}, false},   {"with a trapped tile", {1, 2}, {0, 2}, false},
        {"with a falling tile", {2, 2}, {3, 2}, false},  {"diagonally", {1, 0}, {0, 1}, false},
        {"with itself", {0, 0}, {0, 0}, false},          {"off the board", {0, 0}, {-1, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board.Board().IsValidMove({board.Board().SlotAt(c.from), board.Board().SlotAt(c.to)}), c.valid)
            << c.name;
    }
}

TEST(MoveValidity, RowsBelowTheWindowAreOutOfPlay) {
    // The window shows nine rows, 0 to 8, of the eleven. Row 9 is therefore no partner for row 8,
    // and the column of eleven 1s matches only nine.
    const TestBoard board(Ruleset::Arctic, Rows(11, "12"));
    EXPECT_FALSE(board.Board().IsValidMove({board.At(0, 8), board.At(0, 9)}));
    EXPECT_EQ(board.Finder().FindMatchForSlot(board.At(0, 0))->Slots.size(), 9U);

    // With the top at row 2 the window covers rows 2 to 10, so rows 8 and 9 are both in play and
    // row 1 has dropped out above.
    board.Board().SetTopVisibleRow(2);
    EXPECT_TRUE(board.Board().IsValidMove({board.At(0, 8), board.At(0, 9)}));
    EXPECT_TRUE(board.Board().SlotsInRow(1, true).empty());
}

TEST(MoveValidity, TapsDependOnTheRuleset) {
    struct Case {
        Ruleset ruleset;
        const char* row;
        bool confirming;
        bool valid;
    };
    // In the swapping rulesets a plain piece takes no tap and a special needs `confirming`, though
    // which specials qualify differs: Arctic takes `*` and Garden takes `b`. The collapse rulesets
    // need no confirming; CollapseComp wants a group of two, while CollapseAlpha takes a lone
    // piece.
    const Case cases[] = {
        {Ruleset::Arctic, "*1", true, true},         {Ruleset::Arctic, "b1", false, false},
        {Ruleset::Arctic, "11", true, false},        {Ruleset::Garden, "b1", true, true},
        {Ruleset::Garden, "*1", true, false},        {Ruleset::Cookie, "b1", true, false},
        {Ruleset::CollapseComp, "11", false, true},  {Ruleset::CollapseComp, "12", false, false},
        {Ruleset::CollapseAlpha, "12", false, true},
    };
    for (const Case& c : cases) {
        const TestBoard board(c.ruleset, {c.row});
        EXPECT_EQ(board.Board().IsValidTap(board.At(0, 0), c.confirming), c.valid) << Concat(c.ruleset, " ", c.row);
    }
}

} // namespace
} // namespace velmora::test
