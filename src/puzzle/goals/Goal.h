#pragma once

#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Decides when a level is won: it keeps how many of each goal item are still needed.
class Goal : public Object {
public:
    virtual std::vector<Ptr<RecipeItemMessage>> RemainingItems() const = 0;
    /// Both are 0 for an absent or unknown item.
    virtual int RemainingForItem(const Ptr<RecipeItemMessage>& item) const = 0;
    virtual int RequiredForItem(const Ptr<RecipeItemMessage>& item) const = 0;
    virtual int Remaining() const = 0;
    virtual int Required() const = 0;
    virtual bool ReachedGoal() const = 0;

    /// Counts collected items, and wins the game when nothing remains.
    virtual void UpdateForItem(const Ptr<RecipeItemMessage>& item, int count) = 0;
    /// Asks for more of an item that is still needed; false for any other.
    virtual bool AddToRecipe(const Ptr<RecipeItemMessage>& item, int amount) = 0;
    /// Replaces the remaining amounts, for a resumed level.
    virtual void InitializeRemainingItems(const RecipeAmountMap& remaining) = 0;
    virtual void CompleteGoal() = 0;
    /// Releases what the goal put into the scene.
    virtual void Reset() = 0;

    virtual void UpdateProgressWithMatchAtSlot(const Ref<Slot>& slot, GameController& gameController,
                                               BoardController& boardController, const Ptr<Match>& match) = 0;
    virtual void UpdateProgressWithTileRemoval(const Ptr<Tile>& tile, GameController& gameController,
                                               BoardController& boardController, const Ptr<Match>& match) = 0;
    /// Whether the match alone would complete every goal item among its tiles.
    virtual bool CanProgressBeCompleteWithMatch(const Ptr<Match>& match) const = 0;
};

/// How many ingredients of each type are on the board.
using DropIngredientCounts = std::map<DropIngredientType, int>;

} // namespace velmora
