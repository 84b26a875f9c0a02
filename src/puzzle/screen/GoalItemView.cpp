/*
 * Shows a goal's picture with a number in one of two holders. Both ways of configuring set their
 * own label and then go through `Show`, which switches the holders and reloads the picture.
 */
#include "puzzle/screen/GoalItemView.h"

#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/goals/RecipeItemImages.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void LoadGoalImage(const Ref<Image>& image, const RecipeItemMessage& item) {
    const std::string path = IngredientImageUI(item);
    // The general picture stands in when the item has none for the interface.
    LoadSprite(image, path.empty() ? IngredientImage(item) : path);
}

void GoalItemView::Configure(const Ptr<RecipeItemMessage>& item, int amount) {
    _ingredientAmount->SetText(amount >= 1 ? std::to_string(amount) : "");
    Show(item, false);
}

void GoalItemView::ConfigureForProgress(const Ptr<RecipeItemMessage>& item, int amount, int remaining) {
    // The amount decides whether a number shows, not the remainder: 0 left of 5 reads "0".
    _progressAmount->SetText(amount >= 1 ? std::to_string(remaining) : "");
    Show(item, true);
}

void GoalItemView::Show(const Ptr<RecipeItemMessage>& item, bool asProgress) {
    _recipeItem = item;
    _goalHolder->SetActive(!asProgress);
    _progressHolder->SetActive(asProgress);
    Refresh();
}

void GoalItemView::Refresh() {
    // Without an item the image is hidden, so no earlier goal's picture stays visible.
    ingredientImage->SetObjectActive(static_cast<bool>(_recipeItem));
    if (_recipeItem) {
        LoadGoalImage(ingredientImage, *_recipeItem);
    }
}

DESCRIBE(GoalItemView) {
    FIELD(ingredientImage);
    FIELD(_ingredientAmount);
    FIELD(_progressAmount);
    FIELD(_goalHolder);
    FIELD(_progressHolder);
}

} // namespace velmora
