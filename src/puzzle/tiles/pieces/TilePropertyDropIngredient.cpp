/*
 * Gives a drop ingredient its image, prefab, recipe item and collecting sound, all but the sound
 * chosen by the ingredient type in its message. Paths come from the table for the current family,
 * with the type's number put into them.
 */
#include "puzzle/tiles/pieces/TilePropertyDropIngredient.h"

#include "engine/graphics/MeshRenderer.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

namespace {

// Each pair holds an image pattern and a prefab stem. The image has a {0} for the type number,
// while the prefab gets the number appended, so type 2 gives drop_ingredient2_ui.png and
// drop_ingredient2.
constexpr FamilyKindPaths kAssetPaths{
    {"puzzle/tiles/drop_ingredient/drop_ingredient{0}_ui.png", "puzzle/tiles/drop_ingredient/drop_ingredient"},
    {"puzzle/blocks/drop_ingredient/drop_ingredient{0}_ui.png", "puzzle/blocks/drop_ingredient/drop_ingredient"}};

} // namespace

std::string TilePropertyDropIngredient::IngredientImage(DropIngredientType dropIngredientType) {
    return Format(kAssetPaths.Current().ingredientImage, static_cast<int>(dropIngredientType));
}

std::string TilePropertyDropIngredient::IngredientImage(const RecipeItemMessage& item) {
    return IngredientImage(item.dropIngredientType);
}

// The recipe item is built from the message's type, so one made earlier must be forgotten once a
// new message is in place.
void TilePropertyDropIngredient::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    TilePropertyWithMessage::SetupWithMessage(msg);
    ForgetRecipeItem();
}

std::string TilePropertyDropIngredient::TemplatePath() const {
    return Concat(kAssetPaths.Current().prefab, static_cast<int>(IngredientType()));
}

// The parent may be null here, in which case the sort order is asked for without a slot.
void TilePropertyDropIngredient::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>&) {
    _renderer = FindRenderer();
    UpdateSortOrder(parent ? parent->GetSlot() : nullptr);
}

void TilePropertyDropIngredient::UpdateSortOrder(const Ref<Slot>& slot) {
    if (const std::optional<int> order = CollapseSortOrder(slot); order && _renderer) {
        _renderer->SetSortingOrder(*order);
    }
}

Ptr<RecipeItemMessage> TilePropertyDropIngredient::MakeRecipeItem() const {
    const auto item = RecipeItemMessage::ForTile(TilePropertyType::DropIngredient);
    item->dropIngredientType = IngredientType();
    return item;
}

std::vector<std::string> TilePropertyDropIngredient::RemovalParticles() const {
    return {"puzzle/particles_new/pfx_prefabs/DropIngredientCollect"};
}

// The view is tested before the base call takes it down. The sound plays only for a scoring
// removal of a tile that has a view.
void TilePropertyDropIngredient::DestroyView(bool shouldScore, bool isRecipe) {
    if (shouldScore && ViewObject()) {
        PlayBoardSound("sound/sfx/sfx_drop_collected/sfx_drop_collected.wav", "drop_collected");
    }
    TilePropertyWithMessage::DestroyView(shouldScore, isRecipe);
}

REGISTER_TILE_KIND(DropIngredient);

} // namespace velmora
