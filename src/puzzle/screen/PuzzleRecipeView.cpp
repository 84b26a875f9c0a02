/*
 * Shows how much of one goal is left and swaps the number for a check mark at zero. The
 * controller's remaining count already leaves out tiles on their way, so their amounts are added
 * back: 3 left with a flight of 2 shows 5. EndFlyingTile drops its flight and runs Configure
 * again, which lowers the number on landing.
 */
#include "puzzle/screen/PuzzleRecipeView.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/screen/GoalItemView.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void PuzzleRecipeView::Start() {
    if (recipeItem) {
        LoadGoalImage(ingredientImage, *recipeItem);
    }
}

void PuzzleRecipeView::Configure(const Ref<PuzzleViewController>& controller) {
    if (!controller) {
        return;
    }
    _controller = controller;
    int needed = controller->RequiredForKey(recipeItem);
    for (const auto& [token, count] : _tilesInFlight) {
        needed += count;
    }
    _ingredientAmount->SetText(needed > 0 ? LocalizationManager::Instance().GetStringForNumber(needed) : "");
    // The hidden checkbox marks the first time the count reaches zero, so this test must come
    // before SetObjectActive; later calls at zero stay silent.
    if (needed == 0 && !_ingredientCheckbox->GetGameObject()->ActiveSelf()) {
        PlayBoardSound("sound/sfx/sfx_recipe_reached/sfx_recipe_reached.wav", "recipe_reached");
    }
    _ingredientCheckbox->SetObjectActive(needed == 0);
}

FlyingTileToken PuzzleRecipeView::StartFlyingTile(int delta) {
    return _tilesInFlight.emplace_back(FlyingTileToken(), delta).first;
}

void PuzzleRecipeView::EndFlyingTile(const FlyingTileToken& token) {
    std::erase_if(_tilesInFlight, [&](const auto& flight) { return flight.first == token; });
    Configure(_controller);
}

DESCRIBE(PuzzleRecipeView) {
    FIELD(ingredientImage);
    FIELD(_ingredientCheckbox);
    FIELD(_ingredientAmount);
}

} // namespace velmora
