/*
 * Builds small levels from text and checks what their colour picker yields, both when a board is
 * filled and when single tiles fall. OpenBoard writes the level and sets it up, then either Fill
 * seeds and fills it and returns its colours as digits, or NextFalling asks the picker directly
 * for one tile. The picker keeps state between calls, so the order of requests within a test
 * matters. Fill seeds before it fills, which makes a board repeatable.
 */
#include "puzzle/picker/ColorPicker.h"

#include "puzzle/TestBoard.h"
#include "puzzle/control/BoardInitializer.h"
#include "puzzle/control/PuzzleConfig.h"
#include "tools/levels/LevelFormat.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using enum TileColor;
using testing::ElementsAre;

constexpr std::string_view kOpenRow = ". . . . . . .\n";

/// A 7 x 7 level of these rows, open unless given, set up but not yet filled.
PuzzleBoard& OpenBoard(std::string_view attributes, std::string_view children = {},
                       const std::vector<std::string_view>& rows = std::vector(7, kOpenRow)) {
    // The attributes go into the Level tag itself, and the children stand between its goal and its
    // grid, so a test can add settings without writing a whole level.
    const TestBoard scene(Ruleset::Arctic, {"1"});
    std::string grid;
    for (const std::string_view row : rows) {
        grid += row;
    }
    const auto level = LevelFormat::Parse(
        Format(R"(<Level id="1" moves="9" {0}><Goal color="1" amount="9"/>{1}<Grid>{2}</Grid></Level>)", attributes,
               children, grid));
    PuzzleConfig::OnEnterGame(*level);
    scene.Controller().SetupForLevel(level);
    return scene.Board();
}

// Returns one digit for each tile in the order of Tiles(), so for colours 1 to 9 the length of the
// string is the number of tiles: 49 on a full 7 x 7 board.
std::string Fill(PuzzleBoard& board, int seed) {
    board.SetupWithSeed(seed);
    board.GetBoardInitializer().FillBoard(board.Puzzle(), board);
    std::string colors;
    for (const Ptr<Tile>& tile : board.Tiles()) {
        colors += Concat(ColorNumber(tile->GetColor()));
    }
    return colors;
}

// Each call uses up a step of the picker's sequence, so two calls in a row may differ. It asks for
// the message only and puts no tile on the board.
Ptr<TilePropertyMessage> NextFalling(PuzzleBoard& board, int column = 0) {
    return board.TilePicker().NextFallingTileMessage(board, board.SlotAt(column, 0))->property;
}

TEST(SubtractiveRandom, GivesTheNumbersThatSeededLevelsRelyOn) {
    EXPECT_DOUBLE_EQ(SubtractiveRandom(0).NextDouble(), 0.7262432699679598);
    EXPECT_DOUBLE_EQ(SubtractiveRandom(42).NextDouble(), 0.6681064659115423);
    // The sign of the seed is dropped: -42 starts with the same number as 42.
    EXPECT_DOUBLE_EQ(SubtractiveRandom(-42).NextDouble(), 0.6681064659115423);
}

TEST(ColorPicker, StartBoardsAreFullAndOfferMovesButNoReadyMatch) {
    for (std::string_view ruleset : {"Arctic", "Candy", "Garden", "Cookie", "Zeroziza", "Icecream"}) {
        for (int seed = 0; seed < 6; ++seed) {
            SCOPED_TRACE(Concat(ruleset, " ", seed));
            PuzzleBoard& board = OpenBoard(Format(R"(ruleset="{0}" colors="1 2 3 4 5" minMatches="2")", ruleset));
            EXPECT_EQ(Fill(board, seed).size(), 49u);
            // The bound is the minMatches of the level above, and the loop below then checks slot
            // by slot that no match is already there.
            EXPECT_GE(board.GetMatchFinder().MoveCount(), 2);
            for (const Ref<Slot>& slot : board.AllSlots()) {
                EXPECT_TRUE(board.GetMatchFinder().FindMatchForSlot(slot)->Slots.empty());
            }
        }
    }
}

// Open cells that touch no other can never offer a move, so the search for one tries every colour on each of them.
TEST(ColorPicker, ASearchForAMoveThatFindsNoneLeavesTheFilledColours) {
    const std::vector<std::string_view> scattered{". # . # . # .\n", "# # # # # # #\n"};
    std::vector<std::string_view> rows;
    for (int row = 0; row < 7; ++row) {
        // Even rows have four open cells and odd rows none, which gives 16 open cells a board, no
        // two of them side by side.
        rows.push_back(scattered[row % 2]);
    }
    std::string colors;
    for (int seed = 0; seed < 10; ++seed) {
        colors += Fill(OpenBoard(R"(ruleset="Arctic" colors="1 2 3 4")", {}, rows), seed);
    }
    for (const char color : std::string_view("1234")) {
        const auto count = static_cast<size_t>(std::ranges::count(colors, color));
        EXPECT_GT(count, 0u) << color;
        // With four colours an even share is a quarter. If the search left its last tried colour
        // behind, that colour would pass half or another would be missing.
        EXPECT_LT(count, colors.size() / 2) << color;
    }
}

TEST(ColorPicker, TheSeedAloneDecidesTheBoard) {
    const auto boardFor = [](int seed) { return Fill(OpenBoard(R"(ruleset="Arctic" colors="1 2 3 4")"), seed); };
    const std::string first = boardFor(7);
    // Seed 8 runs between the two boards of seed 7, so anything carried over from one fill to the
    // next would show as a difference in the last check.
    EXPECT_NE(boardFor(8), first);
    EXPECT_EQ(boardFor(7), first);
}

TEST(ColorPicker, SetUpEndsOnLevelsThatCannotBeFilledAsAsked) {
    // One colour cannot fill the grid without ready matches. Nothing is compared here: the test
    // passes this step when Fill returns at all.
    Fill(OpenBoard(R"(ruleset="Arctic" colors="1")"), 1);
    // Both locations, 20,20 and -1,4, lie outside the 7 x 7 grid, and the board must still come
    // out full.
    PuzzleBoard& board = OpenBoard(R"(ruleset="Arctic" colors="1 2 3 4")", R"(<settings>
        <spiders initialOnBoard="3" locations="20,20"/><ingredients initialOnBoard="2" locations="-1,4"/></settings>)");
    EXPECT_EQ(Fill(board, 1).size(), 49u);
}

TEST(ColorPicker, ExtraColorsAreTheLowestUnusedOnesAndStay) {
    ColorPicker& picker = OpenBoard(R"(ruleset="Arctic" colors="1 2 4")").TilePicker();
    picker.SetExtraColors(2);
    picker.SetExtraColors(0);
    // The level uses 1, 2 and 4, so the two lowest free colours are 3 and 5. They are appended
    // after the level's own, and the later call with 0 does not take them away.
    EXPECT_THAT(picker.GetColors(), ElementsAre(Color1, Color2, Color4, Color3, Color5));
}

TEST(ColorPicker, TheOpeningSequenceFallsFromItsSecondEntryAndThenTheTablesApply) {
    PuzzleBoard& board = OpenBoard(R"(ruleset="Arctic" colors="1")", R"(
        <settings initialFallTiles="Colored color=6; Colored color=5">
          <customEntrances location="3,0" matchDefaultFall="false">
            <tileAttributes><Tile is="Colored color=2" fall="1"/></tileAttributes>
          </customEntrances>
        </settings>)");
    // Colour 6, the first entry, is skipped and 5 falls. The sequence is then used up, so the
    // second call gets colour 1, the level's only one, and column 3 gets colour 2 from its own
    // entrance.
    EXPECT_EQ(NextFalling(board)->colored->color, Color5);
    EXPECT_EQ(NextFalling(board)->colored->color, Color1);
    EXPECT_EQ(NextFalling(board, 3)->colored->color, Color2);
}

TEST(ColorPicker, AMissingSplitterFallsEveryThirdTile) {
    PuzzleBoard& board =
        OpenBoard(R"(ruleset="Candy" colors="1 2")", R"(<splitterAttributes minPotentialPieces="4" fallSize="2"/>)");
    // The board is never filled and no requested tile lands on it, so the splitter stays missing
    // throughout. Tiles 0, 3 and 6 must be splitters and the four others must not.
    for (int tile = 0; tile < 7; ++tile) {
        EXPECT_EQ(NextFalling(board)->type == TilePropertyType::Splitter, tile % 3 == 0) << tile;
    }
}

TEST(ColorPicker, CollapseGroupsApplyOnlyInTheirColumnsAndUnderTheirConditions) {
    PuzzleBoard& board = OpenBoard(R"(ruleset="CollapseAlpha")", R"(<settings>
        <collapsePickers useForDrop="true" weight="1" columns="0"><tiles tile="Colored color=1" weight="1"/></collapsePickers>
        <collapsePickers useForDrop="true" weight="1" columns="1"><tiles tile="Colored color=2" weight="1"/></collapsePickers>
        <collapsePickers useForDrop="true" weight="99">
          <conditions key="1" value="5"/><tiles tile="Colored color=3" weight="1"/>
        </collapsePickers></settings>)");
    const auto colorIn = [&](int column) {
        return board.TilePicker().FindFallingColor(&board, board.SlotAt(column, 0));
    };
    // The third group names no columns and has weight 99, so if its condition were ignored, colour
    // 3 would win nearly every draw. Column 2 has no other group and therefore gets None.
    EXPECT_THAT((std::vector{colorIn(0), colorIn(1), colorIn(2)}), ElementsAre(Color1, Color2, None));
}

} // namespace
} // namespace velmora::test
