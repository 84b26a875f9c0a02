#pragma once

#include "puzzle/goals/Goal.h"

namespace velmora {

/// The goal of collecting so many of each item. The other goals build on its bookkeeping.
class GoalRecipe : public Goal {
public:
    explicit GoalRecipe(const PuzzleMessage& puzzle);

    /// The counting that all goals share when a tile leaves the board. Answers what the tile was worth.
    static int StaticUpdateProgressWithTileRemoval(Goal& goal, const Ptr<Tile>& tile, GameController& gameController,
                                                   BoardController& boardController, const Ptr<Match>& match);

    std::vector<Ptr<RecipeItemMessage>> RequiredItems() const;

    std::vector<Ptr<RecipeItemMessage>> RemainingItems() const override;
    int RemainingForItem(const Ptr<RecipeItemMessage>& item) const override;
    int RequiredForItem(const Ptr<RecipeItemMessage>& item) const override;
    int Remaining() const override;
    int Required() const override;
    bool ReachedGoal() const override { return _remainingItems.empty(); }
    void UpdateForItem(const Ptr<RecipeItemMessage>& item, int count) override;
    bool AddToRecipe(const Ptr<RecipeItemMessage>& item, int amount) override;
    void InitializeRemainingItems(const RecipeAmountMap& remaining) override;
    void CompleteGoal() override;
    void Reset() override {}
    void UpdateProgressWithMatchAtSlot(const Ref<Slot>& slot, GameController& gameController,
                                       BoardController& boardController, const Ptr<Match>& match) override;
    void UpdateProgressWithTileRemoval(const Ptr<Tile>& tile, GameController& gameController,
                                       BoardController& boardController, const Ptr<Match>& match) override;
    bool CanProgressBeCompleteWithMatch(const Ptr<Match>& match) const override;

protected:
    /// Lowers an amount, forgets it when nothing is left, and wins the game once the goal is reached.
    void CountDown(RecipeAmountMap& amounts, const Ptr<RecipeItemMessage>& item, int count);

    RecipeAmountMap _requiredItems;
    RecipeAmountMap _remainingItems;
};

} // namespace velmora
