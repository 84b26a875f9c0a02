/*
 * Builds the asset paths, particle names and recipe item of a hit point block from two message
 * values, the art variant and the hit points. The variant picks the folder and the hit points pick
 * the material inside it.
 */
#include "puzzle/tiles/blocks/TilePropertySuperBreakable.h"

#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

// Variant 1 gives _a and 2 gives _b; any other value, 0 included, falls to _c. The root ends in a
// slash, so callers append a bare file name.
std::string TilePropertySuperBreakable::AssetPathRoot(int artVariant) {
    const char* suffix = artVariant == 1 ? "_a/" : artVariant == 2 ? "_b/" : "_c/";
    return Concat("puzzle/blocks/breakable_super", suffix);
}

std::string TilePropertySuperBreakable::IngredientImage(int artVariant) {
    return AssetPathRoot(artVariant) + "breakable_super_ui";
}

std::string TilePropertySuperBreakable::IngredientImage(const RecipeItemMessage& item) {
    return IngredientImage(item.artVariant);
}

// The variant is copied so that the image chosen from the item shows the same art as the block.
Ptr<RecipeItemMessage> TilePropertySuperBreakable::MakeRecipeItem() const {
    const auto item = RecipeItemMessage::ForTile(Type());
    item->artVariant = message->artVariant;
    return item;
}

std::string TilePropertySuperBreakable::TemplatePath() const {
    return AssetPathRoot(message->artVariant) + "breakable_super";
}

std::string TilePropertySuperBreakable::MaterialPath() const {
    // Hit points above the cap share the material of the cap, so early hits on a very strong block
    // do not change its look.
    return Format("{0}breakable_super_{1}_material", AssetPathRoot(message->artVariant),
                  std::min(message->hitpoints, kMostHitpointsDrawn));
}

/// Named for the hit points before the hit.
std::string TilePropertySuperBreakable::DamageParticle() const {
    // The count must already be lowered by now: a hit from 3 to 2 names SuperBreakable3.
    return Concat("puzzle/particles_new/pfx_prefabs/SuperBreakable", message->hitpoints + 1);
}

void TilePropertySuperBreakable::PlayBreakSound() const {
    PlayBoardSound("sound/sfx/sfx_superBreakable_break/sfx_superbreakable_break.wav", "superbreakable_break");
}

REGISTER_TILE_KIND(SuperBreakable);

} // namespace velmora
