#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"
#include "puzzle/board/FlyingTileToken.h"

namespace velmora {

class FontController;
class Image;
class PuzzleViewController;

/// One goal of the running level. Items that are still flying to it count as needed until they land.
class PuzzleRecipeView : public Component {
    DESCRIBED(PuzzleRecipeView, Component)

public:
    void Configure(const Ref<PuzzleViewController>& controller);
    FlyingTileToken StartFlyingTile(int delta);
    void EndFlyingTile(const FlyingTileToken& token);

    Ptr<RecipeItemMessage> recipeItem;
    Ref<Image> ingredientImage;

private:
    void Start() override;

    Ref<Image> _ingredientCheckbox;
    Ref<FontController> _ingredientAmount;
    Ref<PuzzleViewController> _controller;
    std::vector<std::pair<FlyingTileToken, int>> _tilesInFlight;
};

} // namespace velmora
