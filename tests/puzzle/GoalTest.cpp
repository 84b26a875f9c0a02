/*
 * Checks three pieces of goal set-up directly on hand-made messages and areas, without playing a
 * level: which drop ingredients still fall, how hidden areas are laid under glass, and how traps
 * become rewards. The tests share no state. Where the outcome may depend on chance, they check
 * amounts and not positions.
 */
#include "puzzle/TestBoard.h"
#include "puzzle/control/BoardInitializer.h"
#include "puzzle/goals/GlassLayout.h"
#include "puzzle/goals/GoalDrop.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(GoalDrop, BringsOnlyWhatAResumedLevelStillNeeds) {
    using enum DropIngredientType;
    const auto ingredient = [](DropIngredientType type) {
        const auto item = RecipeItemMessage::ForTile(TilePropertyType::DropIngredient);
        item->dropIngredientType = type;
        return item;
    };
    PuzzleMessage level;
    level.goal = New<LevelGoalMessage>();
    level.goal->levelType = LevelType::Drop;
    level.goal->drop->minAmount = 3;
    level.goal->drop->items->data = {{ingredient(Type1), 4}, {ingredient(Type2), 4}};
    GoalDrop goal(level);
    EXPECT_EQ(goal.NextFallingDropIngredientDescriptor({}, Type2)->property->dropIngredient->type, Type2);
    EXPECT_FALSE(goal.ShouldAddDropIngredientTile({}, 2));
    // Three ingredients already out meet the minAmount of 3, so no more is added.
    EXPECT_FALSE(goal.ShouldAddDropIngredientTile({{Type1, 3}}, 3));

    // From here only one Type1 is needed. A wish for Type2 is answered with Type1, and a single
    // Type1 already out is enough to stop further drops, although it is below the minAmount of 3.
    goal.InitializeRemainingItems({{ingredient(Type1), 1}, {ingredient(Type2), 0}});
    EXPECT_EQ(goal.NextFallingDropIngredientDescriptor({}, Type2)->property->dropIngredient->type, Type1);
    EXPECT_TRUE(goal.ShouldAddDropIngredientTile({}, 3));
    EXPECT_FALSE(goal.ShouldAddDropIngredientTile({{Type1, 1}}, 3));
    EXPECT_FALSE(goal.NextFallingDropIngredientDescriptor({{Type1, 1}}, Type1));
}

TEST(GlassLayout, HidesAsManyAsFitWithoutOverlap) {
    const std::vector<IntVector2> glass = GlassLayout::Area{{1, 1}, 4, 2}.Cells();
    const auto coveredCells = [](const std::vector<GlassLayout::Area>& areas) {
        std::set<std::pair<int, int>> cells;
        for (const GlassLayout::Area& area : areas) {
            for (IntVector2 cell : area.Cells()) {
                // A cell that two areas share fails here, so the returned size is a count of
                // distinct cells.
                EXPECT_TRUE(cells.emplace(cell.x, cell.y).second);
            }
        }
        return cells.size();
    };
    // The glass is 4 wide and 2 high. Three 2 x 2 areas would need 12 cells, so two are placed and
    // cover all 8.
    EXPECT_EQ(coveredCells(GlassLayout::Scatter({{2, 2}, {2, 2}, {2, 2}}, glass)), 8u);
    EXPECT_EQ(coveredCells(GlassLayout::Scatter({{1, 4}}, glass)), 4u) << "it fits only when turned";
    // The first two areas share cell 2,1, and the third reaches 5,1, outside the glass. Only one
    // of the three can be used, though three are asked for.
    EXPECT_EQ(coveredCells(GlassLayout::Choose({{{1, 1}, 2, 1}, {{2, 1}, 2, 1}, {{4, 1}, 2, 1}}, glass, 3)), 2u);
}

TEST(BoardInitializer, TurnsJustEnoughTrapsIntoRewards) {
    PuzzleMessage level;
    level.goal = New<LevelGoalMessage>();
    level.goal->recipe->items->data[RecipeItemMessage::ForSlotProperty(SlotPropertyType::BreakableReward)] = 3;
    for (int i = 0; i < 6; ++i) {
        const auto properties = level.slots.emplace_back(New<SlotMessage>())->properties = New<SlotPropertiesMessage>();
        if (i == 0) {
            properties->Add(SlotPropertyType::BreakableReward, New<SlotPropertyBreakableRewardMessage>());
        } else {
            properties->Add(SlotPropertyType::BreakableTrap, New<SlotPropertyBreakableTrapMessage>());
        }
    }
    BoardInitializer::SetupBreakableRewards(level, Random::Shared());
    const auto isReward = [](const Ptr<SlotMessage>& cell) {
        // The reward must be the only property, so a trap that merely gained a reward beside it
        // would not count.
        return cell->dontFill && cell->properties->types == std::vector{SlotPropertyType::BreakableReward};
    };
    // One reward is there from the start and the goal asks for 3, so two of the five traps have to
    // change.
    EXPECT_EQ(std::ranges::count_if(level.slots, isReward), 3);
}

} // namespace
} // namespace velmora::test
