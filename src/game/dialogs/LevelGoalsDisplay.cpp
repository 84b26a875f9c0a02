/*
 * Fills a holder with one view per recipe item of a puzzle, and switches the object groups that
 * mark how hard the level is. Both read the puzzle message anew on each call, so calling again
 * replaces what an earlier call showed.
 */
#include "game/dialogs/LevelGoalsDisplay.h"

#include "core/extensions/GameObjectExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/screen/GoalItemView.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

void ShowLevelGoals(const Ref<GameObject>& holder, const PuzzleMessage& puzzle, const Goal* progress) {
    DestroyAllChildren(holder);
    const RecipeAmountMap amounts = puzzle.RecipeAmounts();
    for (const Ptr<RecipeItemMessage>& item : puzzle.RecipeItems()) {
        // An item without a recorded amount, or any item under the Zivad ruleset, gets 0. The
        // `contains` test comes first because `at` needs the key.
        const int amount = amounts.contains(item) && puzzle.ruleset != Ruleset::Zivad ? amounts.at(item) : 0;
        const int remaining = progress ? progress->RemainingForItem(item) : 0;
        if (progress && remaining <= 0) {
            continue;
        }
        const auto view =
            PrefabLoader::InstantiateOnObject(holder, "puzzle_ui/GoalItemView")->GetComponent<GoalItemView>();
        progress ? view->ConfigureForProgress(item, amount, remaining) : view->Configure(item, amount);
    }
}

void DifficultyDisplay::Show(const PuzzleMessage& puzzle) {
    const bool superHard = IsSuperHardLevel(puzzle);
    // Super hard wins over hard, so exactly one of the three groups is active.
    const bool hard = IsHardLevel(puzzle) && !superHard;
    SetActiveIfNotNull(_notHardLevelObjects, !hard && !superHard);
    SetActiveIfNotNull(_hardLevelObjects, hard);
    SetActiveIfNotNull(_superHardLevelObjects, superHard);
}

DESCRIBE(DifficultyDisplay) {
    FIELD(_notHardLevelObjects);
    FIELD(_hardLevelObjects);
    FIELD(_superHardLevelObjects);
}

} // namespace velmora
