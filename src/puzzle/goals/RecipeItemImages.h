#pragma once

#include "messages/puzzle/RecipeItemMessage.h"

namespace velmora {

// The asset paths that show a goal item under the current ruleset. Each is empty where the item has none.

std::string IngredientImage(const RecipeItemMessage& recipeItem);
/// The picture of a glass collectible on the heads-up display.
std::string IngredientImageUI(const RecipeItemMessage& recipeItem);
std::string LandingParticleName(const RecipeItemMessage& recipeItem);
std::string ShadowImage(const RecipeItemMessage& recipeItem);

} // namespace velmora
