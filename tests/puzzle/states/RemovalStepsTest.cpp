/*
 * Exercises single steps of the puzzle board: spreading paint, raising and clearing piece counts,
 * repairing a board without moves and flipping colours. Tests build a TestBoard from rows of text,
 * pass the step matches made by MatchOf or BlastFrom, and compare the result with expected rows or
 * counts. Positions are x, then y, so At(0, 1) is the first character of the second row.
 */
#include "puzzle/TestBoard.h"
#include "puzzle/states/falling/BoardRepair.h"
#include "puzzle/states/removal/PaintSpread.h"
#include "puzzle/states/removal/TileScores.h"
#include "puzzle/tiles/TileColorExtensions.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

Ptr<Match> MatchOf(const SlotList& slots) {
    const auto match = New<Match>();
    match->Slots.insert(slots.begin(), slots.end());
    return match;
}

// The match holds just the origin slot. How far the blast reaches is kept in the activation as a
// row or column number, so a step must read that as well as Slots.
Ptr<Match> BlastFrom(const Ref<Slot>& origin, bool alongRow) {
    const Ptr<Match> match = MatchOf({origin});
    const auto activation = match->activatingSpecial = New<SpecialTileActivation>();
    activation->origin = origin;
    alongRow ? activation->affectedRows.insert(origin->Y) : activation->affectedColumns.insert(origin->X);
    return match;
}

Rows Painted(const TestBoard& board) {
    SlotList painted;
    std::ranges::copy_if(board.Board().AllSlots(), std::back_inserter(painted), &Slot::IsPainted);
    return board.Mark(painted);
}

Ptr<PuzzleMessage> LevelWithColors(std::initializer_list<int> colors) {
    const auto level = New<PuzzleMessage>();
    // Each listed colour gets the same weight of 1 for filling and falling, so none is favoured.
    // An empty list adds no colour, which the tests use for a level without colours.
    for (const int color : colors) {
        const auto weights = New<TileAttributeMessage>();
        weights->fillProbability = weights->fallProbability = 1;
        level->tileAttributes->data[TileMessage::Colored(static_cast<TileColor>(color))] = weights;
    }
    return level;
}

TEST(PaintSpread, ABeamPaintsBeyondThePaintItCrossesOrEverythingWhenItStartsOnSome) {
    // Paint lies at x 2. From x 5 the beam crosses it and paints x 1 and 0, leaving 3 to 6 bare.
    // From x 2 it starts on paint and covers the row except x 4, the slot with the 1.
    for (const auto& [start, expected] : {std::pair(5, "xxx...."), {2, "xxxx.xx"}}) {
        const TestBoard board(Ruleset::Arctic, {"....1.."});
        board.AddProperty(2, 0, SlotPropertyType::Paint);
        PaintNewSlots({BlastFrom(board.At(start, 0), true)}, board.Controller());
        EXPECT_EQ(Painted(board), Rows{expected});
    }
}

TEST(PaintSpread, NewPaintIsCarriedOnBySpecialsButNotByPlainMatches) {
    const TestBoard board(Ruleset::Arctic, {"...", "...", "..."});
    board.AddProperty(0, 0, SlotPropertyType::Paint);
    // The column blast comes first in the list, yet its origin (2, 0) is painted by the row blast
    // listed after it, so list order must not matter. The plain match through (1, 0) meets that
    // same new paint and leaves (1, 1) bare, while the one through (0, 0) touches old paint and
    // spreads to (0, 1).
    PaintNewSlots({BlastFrom(board.At(2, 0), false), MatchOf({board.At(1, 0), board.At(1, 1)}),
                   BlastFrom(board.At(0, 0), true), MatchOf({board.At(0, 0), board.At(0, 1)})},
                  board.Controller());
    EXPECT_EQ(Painted(board), (Rows{"xxx", "x.x", "..x"}));
}

TEST(TileScores, PiecesBesideAPlainMatchGainOnceAndTheRestFallBackToOne) {
    const TestBoard board(Ruleset::Garden, {"1111", "1111"});
    const auto piece = [&](int x, int y) { return board.At(x, y)->TileProperty<TilePropertyColored>(); };
    const auto counts = [&] {
        return std::vector{piece(0, 0)->Count(), piece(1, 1)->Count(), piece(2, 0)->Count(), piece(3, 1)->Count()};
    };
    piece(0, 0)->SetCount(4);
    piece(1, 1)->SetCount(2);
    piece(3, 1)->SetCount(3);
    // The piece at (1, 1) borders both plain matches and goes from 2 to 3, not 4. The one at (3,
    // 1) borders just the blast and stays at 3. Clearing then drops both to 1, while the matched
    // (0, 0) keeps its 4 and the uncounted (2, 0) its 0.
    const MatchList matches{MatchOf({board.At(0, 0), board.At(1, 0)}), MatchOf({board.At(0, 1)}),
                            BlastFrom(board.At(3, 0), true)};

    BoostAdjacentSlots(matches);
    EXPECT_EQ(counts(), (std::vector{4, 3, 0, 3}));
    ClearTileScores(matches, board.Board());
    EXPECT_EQ(counts(), (std::vector{4, 1, 0, 1}));
}

TEST(BoardRepair, EveryRepairGivesAMoveAndNoReadyMatch) {
    for (const Rows& rows : {Rows{"1234"}, Rows{"123", "456"}, Rows{"12", "34", "56"}, Rows{"1234", "3412", "1234"}}) {
        for (int round = 0; round < 12; ++round) {
            // A repair changes the tiles, so each round needs a board of its own.
            const TestBoard board(Ruleset::Cookie, rows, LevelWithColors({1, 2, 3, 4, 5, 6}));
            const SlotList slots = board.Board().AllSlots().ToList();
            ASSERT_TRUE(TryToAddMatch(slots, board.Board())) << rows[0];
            ASSERT_TRUE(board.Finder().FindSuggestedTiles()) << rows[0];
            for (const Ref<Slot>& slot : slots) {
                ASSERT_TRUE(board.Finder().FindMatchForSlot(slot)->Slots.empty()) << rows[0];
                ASSERT_TRUE(slot->GetTile()->tileBehaviour);
            }
        }
    }
}

TEST(BoardRepair, WithoutRoomOrColoursNothingChanges) {
    for (const auto& [rows, level] :
         {std::pair(Rows{"12", "21"}, LevelWithColors({1, 2})), {Rows{"1234"}, LevelWithColors({})}}) {
        const TestBoard board(Ruleset::Cookie, rows, level);
        // Taken before the call, because a failed repair must leave the tiles as they were and not
        // half changed.
        const auto before = board.Board().Tiles().ToList();
        EXPECT_FALSE(TryToAddMatch(board.Board().AllSlots().ToList(), board.Board()));
        EXPECT_EQ(board.Board().Tiles().ToList(), before);
    }
}

TEST(TileColorExtensions, FlipGoesByTheRuleset) {
    const std::tuple<Ruleset, int, int> cases[] = {
        {Ruleset::Arctic, 2, 4}, {Ruleset::Arctic, 5, 2}, {Ruleset::Arctic, 1, 2},
        {Ruleset::Cookie, 3, 2}, {Ruleset::Cookie, 7, 7}, {Ruleset::Zivad, 4, 4},
    };
    for (const auto& [ruleset, from, to] : cases) {
        // Flip receives a colour and nothing else, so building this board is what puts the ruleset
        // and the level's colours in force. Colour 1 is not among the level's 5, 2 and 4, yet
        // Arctic still turns it into 2.
        const TestBoard board(ruleset, {"2"}, LevelWithColors({5, 2, 4}));
        EXPECT_EQ(TileColorExtensions::Flip(static_cast<TileColor>(from)), static_cast<TileColor>(to)) << from;
    }
    const TestBoard colorless(Ruleset::Arctic, {"2"}, LevelWithColors({}));
    EXPECT_EQ(TileColorExtensions::Flip(TileColor::Color2), TileColor::Color2);
}

} // namespace
} // namespace velmora::test
