/*
 * Chooses the asset paths for a goal item's picture, landing particle and shadow from the fields
 * set on the item and the current ruleset. IngredientImage tries its sources from the most
 * specific to the most general and takes the first that answers; the helpers return an absent
 * value to pass the question on. The functions keep no state.
 */
#include "puzzle/goals/RecipeItemImages.h"

#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

namespace {

/// A fragment is shown as the block that it comes from.
TilePropertyType KindThatShows(TilePropertyType type) {
    switch (type) {
    case TilePropertyType::BreakableFragment: return TilePropertyType::Breakable;
    case TilePropertyType::HugeBreakableFragment: return TilePropertyType::HugeBreakable;
    default: return type;
    }
}

std::optional<std::string> CollectibleImage(GlassType type) {
    switch (type) {
    case GlassType::Square: return "puzzle/slots/collectible/collectible_square.png";
    case GlassType::Rectangle: return "puzzle/slots/collectible/collectible_rectangle.png";
    case GlassType::Special: return "puzzle/slots/collectible/collectible_special.png";
    // None and Blank end up here, so plain glass goes on to the picture of its slot property.
    default: return std::nullopt;
    }
}

std::optional<std::string> SlotPropertyImage(SlotPropertyType type) {
    switch (type) {
    case SlotPropertyType::Glass:
        return PuzzleConfig::IsCollapse() ? "puzzle/blocks/glass/block_glass_ui.png" : "puzzle/slots/glass/glass2.png";
    case SlotPropertyType::Trapped:
        return PuzzleConfig::IsCollapse() ? "puzzle/blocks/trap/block_trapped_ui.png"
                                          : "puzzle/slots/trapped/local_trapped_ingredient.png";
    case SlotPropertyType::WallRight: return "puzzle/slots/walls/wall_ui.png";
    case SlotPropertyType::BreakableTrap: return "puzzle/slots/breakable_trap/breakable_trap_2_texture.png";
    case SlotPropertyType::Paint: return "puzzle/slots/paint/paint_ui.png";
    case SlotPropertyType::BreakableReward: return "puzzle/slots/breakable_reward/breakable_reward_0_texture.png";
    default: return std::nullopt;
    }
}

std::string CombinationImage(SpecialSwapType type) {
    switch (type) {
    case SpecialSwapType::TwoLineBlasters: return "puzzle/game_pieces/combo/blaster_x_blaster_ui.png";
    case SpecialSwapType::TwoTypeDestroyers: return "puzzle/game_pieces/combo/rainbow_x_rainbow_ui.png";
    case SpecialSwapType::BombPlusTypeDestroyer: return "puzzle/game_pieces/combo/rainbow_x_bomb_ui.png";
    case SpecialSwapType::BlasterPlusTypeDestroyer: return "puzzle/game_pieces/combo/rainbow_x_blaster_ui.png";
    case SpecialSwapType::LineBlasterPlusSquareBomb: return "puzzle/game_pieces/combo/bomb_x_blaster_ui.png";
    case SpecialSwapType::TwoSquareBombs: return "puzzle/game_pieces/combo/bomb_x_bomb_ui.png";
    // This is the last source to be asked, so it answers with an empty path instead of an absent
    // value.
    default: return "";
    }
}

} // namespace

std::string IngredientImage(const RecipeItemMessage& recipeItem) {
    if (!recipeItem.ingredientImageOverride.empty()) {
        return recipeItem.ingredientImageOverride;
    }
    // A kind that is unknown, or that has no picture function, falls through to the slot sources
    // below.
    if (const TileKinds::Kind* kind = TileKinds::Find(KindThatShows(recipeItem.tilePropertyType));
        kind && kind->ingredientImage) {
        return kind->ingredientImage(recipeItem);
    }
    // The glass type must be asked before the slot property. The item that GoalGlass::Collect
    // builds is made for the Glass property and then given a glass type, so in the other order a
    // collectible would show as a pane of glass.
    if (const std::optional<std::string> collectible = CollectibleImage(recipeItem.glassType)) {
        return *collectible;
    }
    return SlotPropertyImage(recipeItem.slotPropertyType).value_or(CombinationImage(recipeItem.specialSwapType));
}

// Only the glass type counts here; the image override and the tile kind are not consulted.
std::string IngredientImageUI(const RecipeItemMessage& recipeItem) {
    switch (recipeItem.glassType) {
    case GlassType::Square: return "puzzle/slots/collectible/collectible_square_ui.png";
    case GlassType::Rectangle: return "puzzle/slots/collectible/collectible_rectangle_ui.png";
    case GlassType::Special: return "puzzle/slots/collectible/collectible_special_ui.png";
    default: return "";
    }
}

std::string LandingParticleName(const RecipeItemMessage& recipeItem) {
    // Only coloured pieces have a particle of their own, with the colour's number at the end of
    // the name. Outside Collapse everything else borrows the one of piece 1, so the path is never
    // empty.
    if (recipeItem.tilePropertyType == TilePropertyType::Colored) {
        return Concat("puzzle/particles_new/pfx_prefabs/RecipeHitPiece", ColorNumber(recipeItem.color));
    }
    return PuzzleConfig::IsCollapse() ? "puzzle/particles_new/pfx_prefabs/RecipeHitColorless"
                                      : "puzzle/particles_new/pfx_prefabs/RecipeHitPiece1";
}

std::string ShadowImage(const RecipeItemMessage& recipeItem) {
    // Collapse uses the common shadow even for coloured pieces. In the other rulesets a coloured
    // piece whose number is 3 gets type3_shadow, and the rest share the common one.
    if (PuzzleConfig::IsCollapse() || recipeItem.tilePropertyType != TilePropertyType::Colored) {
        return "puzzle/game_pieces/normal/flyingtile_shadow";
    }
    return Format("puzzle/game_pieces/normal/type{0}_shadow", ColorNumber(recipeItem.color));
}

} // namespace velmora
