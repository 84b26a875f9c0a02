/*
 * Checks what a puzzle level keeps through a deep clone and what it works out from its fields: the
 * grid from its generators, the identity of tiles used as keys, and the seeds for a player's
 * level.
 */
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/BoardLevelState.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

Ptr<RecipeItemMessage> Pieces(TileColor color) {
    return RecipeItemMessage::ForTile(TilePropertyType::Colored, color);
}

TEST(PuzzleMessage, ALevelInProgressSurvivesASave) {
    const auto state = New<BoardLevelState>();
    state->movesLeft = 7;
    // Zeros and false flags are set on purpose here and below, as a format that leaves out default
    // values could lose them.
    state->numPiecesDroppedSinceLastIngredient = 0;
    state->hasRefreshedSpiders = false;
    const auto entrance = New<CustomEntranceMessage>();
    entrance->matchDefaultFall = false;
    const auto segment = New<SeedPoolSegmentMessage>();
    segment->data["1-100"] = {5, 0, 7};
    PuzzleMessage level;
    level.savedState = state;
    level.savedRecipeAmounts[Pieces(TileColor::Color2)] = 4;
    level.settings->customEntrances = {entrance};
    level.seedPool->data["a"] = segment;
    level.goal = New<LevelGoalMessage>();
    level.goal->Items()->data = {{Pieces(TileColor::Color1), 0}, {Pieces(TileColor::Color2), 9}};

    const auto read = level.DeepClone<PuzzleMessage>();

    const BoardLevelState resumed(*read->savedState);
    EXPECT_EQ(resumed.movesLeft, 7);
    EXPECT_EQ(resumed.numPiecesDroppedSinceLastIngredient, 0);
    // The flag was saved as false, yet a state resumed from the save has it true.
    EXPECT_TRUE(resumed.hasRefreshedSpiders && resumed.initializeOnce);
    // The clone is asked with a newly requested key, so recipe items have to compare by value.
    EXPECT_EQ(read->savedRecipeAmounts.at(Pieces(TileColor::Color2)), 4);
    EXPECT_FALSE(read->settings->customEntrances.at(0)->matchDefaultFall);
    EXPECT_EQ(read->seedPool->data.at("a")->data.at("1-100"), (std::vector{5, 0, 7}));
    // Color1 is in the goal with an amount of 0 and does not count as a recipe colour; Color2 with
    // 9 does.
    EXPECT_FALSE(read->IsRecipeColor(TileColor::Color1));
    EXPECT_TRUE(read->IsRecipeColor(TileColor::Color2));
    EXPECT_FALSE(PuzzleMessage().DeepClone<PuzzleMessage>()->savedState);
}

TEST(PuzzleMessage, GeneratorsFillTheGridAndSkipCellsOffIt) {
    const auto generator = New<SlotGeneratorMessage>();
    generator->slot = New<SlotMessage>();
    generator->slot->type = SlotType::Hole;
    // The grid of 3 by 2 has indices 0 to 5, counted column by column: 4 is x 2, y 0, as 4 = 2 * 2
    // + 0. The 6 and the -1 lie off the grid and are skipped.
    generator->positions = {0, 4, 6, -1};
    PuzzleMessage level;
    level.width = 3;
    level.height = 2;
    level.slotGenerators = {generator};

    // Called by hand, since this level was built in memory and not read. It also creates plain
    // slots for the cells that no generator names.
    level.FixDeserialization();

    std::string cells;
    for (const Ptr<SlotMessage>& slot : level.slots) {
        cells += Concat(slot->x, slot->y, slot->type == SlotType::Hole ? "h " : " ");
    }
    EXPECT_EQ(cells, "00h 01 10 11 20h 21 ");
}

TEST(PuzzleMessage, TileTablesKeyByValueExceptForSpecials) {
    MessageMap<Ptr<TileMessage>, int> table;
    for (int round = 0; round < 2; ++round) {
        ++table[TileMessage::Colored(TileColor::Color3)];
        ++table[TileMessage::Colored(TileColor::Color3, 1)];
        ++table[TileMessage::Of(TilePropertyType::Box)];
        ++table[TileMessage::Of(TilePropertyType::Copycat)];
        ++table[TileMessage::Special(SpecialTileType::Bomb)];
    }
    std::vector<int> counts;
    for (const auto& [tile, count] : table) {
        counts.push_back(count);
    }
    // Four tiles find their first entry again in the second round and reach 2. The bomb gets a new
    // entry each round, hence two counts of 1 at the end.
    EXPECT_EQ(counts, (std::vector{2, 2, 2, 2, 1, 1}));
}

TEST(PuzzleMessage, SeedsComeFromTheLastBandThatThePlayerHasReached) {
    SeedPoolSegmentMessage segment;
    // The order of the bands does not matter: 501- stands first and still wins at level 501. Keys
    // that are no band, such as word or 101 without a dash, are passed over, so level 300 gets 2
    // and not 8. Level 0 is below every band and gets nothing.
    segment.data = {{"501-", {3}}, {"word", {9}}, {"1-100", {1}}, {"101-500", {2}}, {"101", {8}}};
    const std::pair<int, std::vector<int>> cases[] = {{0, {}}, {1, {1}}, {300, {2}}, {501, {3}}};
    for (const auto& [level, seeds] : cases) {
        EXPECT_EQ(segment.SeedsForLevel(level), seeds) << level;
    }
}

} // namespace
} // namespace velmora
