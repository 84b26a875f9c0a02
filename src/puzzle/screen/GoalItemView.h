#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class FontController;
class Image;

void LoadGoalImage(const Ref<Image>& image, const RecipeItemMessage& item);

/// One goal in a level's dialogs: how many are asked for, or how many are still missing.
class GoalItemView : public Component {
    DESCRIBED(GoalItemView, Component)

public:
    /// Neither shows a number for an amount below 1.
    void Configure(const Ptr<RecipeItemMessage>& item, int amount);
    void ConfigureForProgress(const Ptr<RecipeItemMessage>& item, int amount, int remaining);
    void Refresh();

private:
    void Show(const Ptr<RecipeItemMessage>& item, bool asProgress);

    Ref<Image> ingredientImage;
    Ref<FontController> _ingredientAmount;
    Ref<FontController> _progressAmount;
    Ref<GameObject> _goalHolder;
    Ref<GameObject> _progressHolder;
    Ptr<RecipeItemMessage> _recipeItem;
};

} // namespace velmora
