#include "puzzle/control/GameController.h"

#include "puzzle/control/BoardLevelState.h"
#include "puzzle/goals/Goal.h"

namespace velmora {

// TODO(puzzle-screen): the flights of goal items, and the pickups of the live events.

bool GameController::AddFlyingRecipeAmount(Goal& goal, const Ptr<RecipeItemMessage>& item, Vec3, float, int, int, int count) {
    return AddFlyingRecipeAmount(FlyingRecipeCreationDelegate(), goal, item, count);
}

bool GameController::AddFlyingRecipeAmount(const FlyingRecipeCreationDelegate&, Goal& goal, const Ptr<RecipeItemMessage>& item, int count) {
    if (!IsRecipeType(item)) {
        return false;
    }
    goal.UpdateForItem(item, count);
    TriggerPuzzleGameUpdated();
    return true;
}

} // namespace velmora
