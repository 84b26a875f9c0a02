/*
 * Shows a wrapped piece in the material of its colour and decides what it matches and when
 * fireworks favour it. The colour is read from the message each time. The placeholder has no art
 * to load and only clears the view it takes over from.
 */
#include "puzzle/tiles/pieces/TilePropertyWrapped.h"

#include "engine/graphics/MeshRenderer.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/tiles/TileKinds.h"
#include "render/MaterialLoader.h"

namespace velmora {

std::string TilePropertyWrapped::IngredientImage() {
    return "puzzle/tiles/wrapped/wrapped_ui.png";
}

std::string TilePropertyWrapped::MaterialPath(TileColor color) {
    return Concat("puzzle/tiles/wrapped/wrapped_", ColorNumber(color), "_material");
}

bool TilePropertyWrapped::CanMatchWith(const Ptr<Tile>& t) const {
    // Type and colour must both agree, so a plain piece of the same colour is refused.
    return t->Type() == TilePropertyType::Wrapped && t->GetColor() == Color();
}

bool TilePropertyWrapped::PrioritizedByFirework() const {
    const Ptr<Goal> goal = LevelGame().GetGoal();
    // With no goal, or nothing of this item left to collect, the answer is false, so it can change
    // during a level.
    return goal && goal->RemainingForItem(const_cast<TilePropertyWrapped*>(this)->RecipeItem()) > 0;
}

void TilePropertyWrapped::OnViewLoaded(const Ptr<Tile>&, const Ref<GameObject>& loaded) {
    MaterialLoader::LoadMaterialOnObjectWithRenderer(loaded, MaterialPath(Color()), FindRenderer());
    SetupHintAnimator(loaded);
}

void TilePropertyPlaceholder::SetupView(const Ptr<Tile>& parent, const Ptr<ITileProperty>& previousProperty) {
    TilePropertyBase::SetupView(parent, previousProperty);
    if (previousProperty) {
        previousProperty->DestroyView(false, false);
    }
}

REGISTER_TILE_KIND(Wrapped);
REGISTER_TILE_KIND(Placeholder);

} // namespace velmora
