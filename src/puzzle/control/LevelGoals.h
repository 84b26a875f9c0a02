#pragma once

#include "core/collections/HubPart.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class GameController;
class RectTransform;

/// The running level's goal: what is left of it, what a match or a removed tile counts towards it, the items that fly
/// to its counters, the drop ingredients that it lets fall, and the credit for items that can no longer arrive.
class LevelGoals : public HubPart<GameController> {
public:
    /// Makes the flight of a goal item, given its place on the screen and what to call when it lands.
    using FlyingRecipeCreationDelegate = Delegate<BoardAnimations(Ref<RectTransform>, Action<>)>;

    explicit LevelGoals(GameController& level) : HubPart(level) {}

    /// The running level's goal, which reaching needs this header alone; throws when there is no game scene.
    static LevelGoals& OfLevel();

    /// Both are -1 without a goal.
    int TotalGoals() const;
    int RemainingGoals() const;
    bool ReachedGoal() const;
    int RecipeCount(const Ptr<RecipeItemMessage>& item) const;
    bool IsRecipeType(const Ptr<RecipeItemMessage>& item) const;
    bool CanRecipeBeFilledWithMatch(const Ptr<Match>& match) const;
    void UpdateGoalWithMatchAtSlot(const Ref<Slot>& slot, const Ptr<Match>& match);
    void UpdateGoalWithTileRemoval(const Ptr<Tile>& tile, const Ptr<Match>& match);
    void AddToRecipe(const Ptr<RecipeItemMessage>& item, int amount);
    void CompleteGoal();
    /// Credits the goal with the items that nothing left on the board can still bring.
    void FixBadRecipes();
    void FixBadCollapseBetaRecipes();
    bool ShouldAddDropIngredientTile(int piecesDroppedSinceLastIngredient) const;
    Ptr<TileMessage> NextFallingDropIngredientTileMessage(DropIngredientType lastCollectedType) const;

    /// Both count the item at once and fly it to the screen; false when the goal does not need it.
    bool AddFlyingRecipeAmount(Goal& goal, const Ptr<RecipeItemMessage>& item, Vec3 startPosition, float delay,
                               int width = 1, int height = 1, int count = 1);
    bool AddFlyingRecipeAmount(const FlyingRecipeCreationDelegate& creationDelegate, Goal& goal,
                               const Ptr<RecipeItemMessage>& item, int count);
};

} // namespace velmora
