#pragma once

#include "puzzle/goals/GoalRecipe.h"

namespace velmora {

/// The goal of bringing ingredients down. It also decides when the next one falls in, and which.
class GoalDrop : public GoalRecipe {
public:
    explicit GoalDrop(const PuzzleMessage& puzzle);

    bool ShouldAddDropIngredientTile(const DropIngredientCounts& onScreen, int piecesDroppedSinceLastIngredient) const;
    /// Absent when no type is short.
    Ptr<TileMessage> NextFallingDropIngredientDescriptor(const DropIngredientCounts& onScreen,
                                                         DropIngredientType lastCollectedType) const;

    void InitializeRemainingItems(const RecipeAmountMap& remaining) override;
    void CompleteGoal() override;
    void UpdateProgressWithTileRemoval(const Ptr<Tile>& tile, GameController& gameController,
                                       BoardController& boardController, const Ptr<Match>& match) override;

private:
    /// The ingredients still to be brought down.
    RecipeAmountMap _pendingItems;
    int _minAmount = 0;
};

} // namespace velmora
