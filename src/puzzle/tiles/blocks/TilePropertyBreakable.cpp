/*
 * Wears down a block layer by layer and shows how many layers remain. A hit lowers the count in
 * the message at once, while the material, particle and sound follow when the delay ends, so the
 * game rules see the new count before the player does. In some rulesets each layer but the last
 * also sends an item to the goal as it goes. Pictures, prefabs, materials and particles are looked
 * up by key in a table chosen by ruleset, with separate keys for plain and coloured blocks.
 */
#include "puzzle/tiles/blocks/TilePropertyBreakable.h"

#include "core/pools/OneShotParticle.h"
#include "engine/graphics/MeshRenderer.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/blocks/BreakableHits.h"
#include "render/MaterialLoader.h"

namespace velmora {

namespace {

constexpr int kDamageParticleLimit = 10;
/// The tallest stack that has a picture of its own; a taller one shows as this until it is worn down to it.
constexpr int kMostLayersDrawn = 5;

/// "IngredientImage1" to "IngredientImage6" of the default table: one picture for each colour.
AssetTable WithColoredImages(AssetTable table, const char* pattern, int lastColor) {
    // Colour numbers start at 1 and fill {0} of the pattern: 3 adds the key "IngredientImage3"
    // with the path ending in "colbreakable_col3_ui.png".
    for (int color = 1; color <= lastColor; ++color) {
        table.emplace(Concat("IngredientImage", color), Format(pattern, color));
    }
    return table;
}

// Gives the seven colour keys the same picture, so a lookup by colour number works here just as in
// a table with separate pictures.
AssetTable WithGenericImages(AssetTable table, const std::string& image) {
    for (int color = 1; color <= 7; ++color) {
        table.emplace(Concat("IngredientImage", color), image);
    }
    return table;
}

} // namespace

const AssetTable TilePropertyBreakable::DefaultAssetPaths = WithColoredImages(
    {
        {"IngredientImage0", "puzzle/tiles/breakable/breakable1_ui.png"},
        {"Prefab", "puzzle/tiles/breakable/breakable"},
        {"ColoredPrefab", "puzzle/tiles/breakable_colored/breakable_colored"},
        {"Material", "puzzle/tiles/breakable/breakable{0}_material"},
        {"ColoredMaterial", "puzzle/tiles/breakable_colored/colbreakable_col{0}_{1}_material"},
    },
    "puzzle/tiles/breakable_colored/colbreakable_col{0}_ui.png", 7);

const AssetTable TilePropertyBreakable::CandyAssetPaths = WithGenericImages(
    {
        {"IngredientImage0", "puzzle/tiles/breakable/breakable1_ui.png"},
        {"Prefab", "puzzle/tiles/breakable/breakable"},
        {"ColoredPrefab", "puzzle/tiles/breakable_colored/breakable_colored"},
        {"Material", "puzzle/tiles/breakable/breakable{0}_material"},
        {"ColoredMaterial", "puzzle/tiles/breakable_colored/colbreakable_col{0}_{1}_material"},
        {"DamageParticle", "puzzle/particles_new/pfx_prefabs/Breakable"},
        {"ColoredDamageParticle", "puzzle/particles_new/pfx_prefabs/ColoredBreakable{0}"},
    },
    "puzzle/tiles/breakable_colored/colbreakable_generic_ui.png");

// Copies one table and reads another while static objects are being initialised. That works
// because both are defined above it in the same source file, where initialisation follows the
// order of definition; keep it below them. Colours 1 to 6 get the default pictures back, and 7
// keeps the generic one.
const AssetTable TilePropertyBreakable::ArcticAssetPaths = [] {
    AssetTable table = CandyAssetPaths;
    for (int color = 1; color <= 6; ++color) {
        table[Concat("IngredientImage", color)] = AssetPath(DefaultAssetPaths, Concat("IngredientImage", color));
    }
    return table;
}();

const AssetTable TilePropertyBreakable::CollapseAssetPaths = WithGenericImages(
    {
        {"IngredientImage0", "puzzle/blocks/breakable/breakable1_ui.png"},
        {"Prefab", "puzzle/blocks/breakable/breakable"},
        {"ColoredPrefab", "puzzle/blocks/breakable_colored/breakable_colored"},
        {"Material", "puzzle/blocks/breakable/breakable{0}_material"},
        {"ColoredMaterial", "puzzle/blocks/breakable_colored/block_colored_breakable{0}_{1}_material"},
        {"DamageParticle", "puzzle/particles_new/pfx_prefabs/Breakable"},
        {"ColoredDamageParticle", "puzzle/particles_new/pfx_prefabs/ColoredBreakable{0}"},
    },
    "puzzle/blocks/breakable_colored/block_colbreakable_generic_ui.png");

const AssetTable TilePropertyBreakable::AvalancheAssetPaths = WithGenericImages(
    {
        {"IngredientImage0", "puzzle/game_pieces/avalanche/blocks/breakable/breakable1_ui.png"},
        {"Prefab", "puzzle/game_pieces/avalanche/blocks/breakable/breakable"},
        {"ColoredPrefab", "puzzle/game_pieces/avalanche/blocks/breakable_colored/breakable_colored"},
        {"Material", "puzzle/game_pieces/avalanche/blocks/breakable/breakable{0}_material"},
        {"ColoredMaterial",
         "puzzle/game_pieces/avalanche/blocks/breakable_colored/block_colored_breakable{0}_{1}_material"},
        {"DamageParticle", "puzzle/game_pieces/avalanche/blocks/breakable/Breakable_pfx"},
        {"ColoredDamageParticle", "puzzle/game_pieces/avalanche/blocks/breakable_colored/Breakable_colored_{0}_pfx"},
    },
    "puzzle/game_pieces/avalanche/blocks/breakable_colored/block_colbreakable_generic_ui.png");

const AssetTable& TilePropertyBreakable::AssetPaths() {
    if (PuzzleConfig::IsAvalanche()) {
        return AvalancheAssetPaths;
    }
    if (PuzzleConfig::IsCollapse()) {
        return CollapseAssetPaths;
    }
    // Arctic is asked before Candy, so its own table wins where both tests hold.
    if (PuzzleConfig::IsArctic()) {
        return ArcticAssetPaths;
    }
    return PuzzleConfig::IsCandy() || PuzzleConfig::IsCookie() ? CandyAssetPaths : DefaultAssetPaths;
}

std::string TilePropertyBreakable::IngredientImage(TileColor color) {
    return AssetPath(AssetPaths(), Concat("IngredientImage", ColorNumber(color)));
}

std::string TilePropertyBreakable::IngredientImage(const RecipeItemMessage& item) {
    return IngredientImage(item.color);
}

Ptr<RecipeItemMessage> TilePropertyBreakable::MakeRecipeItem() const {
    // These two rulesets count fragments instead of whole breakables, which goes with
    // DecrementCount crediting single layers there.
    const bool fragments = PuzzleConfig::IsCollapseBeta() || PuzzleConfig::IsAvalanche();
    const auto item = RecipeItemMessage::ForTile(fragments ? TilePropertyType::BreakableFragment : Type());
    const bool anyColor = PuzzleConfig::IsCookie() || PuzzleConfig::IsCollapse() || PuzzleConfig::IsCandy();
    if (Color() != TileColor::None) {
        // With Any, a block of whatever colour counts towards the same goal item. A plain block
        // leaves the item's colour untouched.
        item->color = anyColor ? TileColor::Any : Color();
    }
    // The picture follows the block's real colour, even when the item's colour was set to Any
    // above.
    item->ingredientImageOverride = IngredientImage(Color());
    return item;
}

std::string TilePropertyBreakable::TemplatePath() const {
    return AssetPath(AssetPaths(), Color() == TileColor::None ? "Prefab" : "ColoredPrefab");
}

void TilePropertyBreakable::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    // The renderer has to be found first: the material and sort order updates below do nothing
    // while it is null.
    _renderer = FindRenderer();
    UpdateMaterialForCount();
    SetupHintAnimator(loaded);
    UpdateSortOrder(parent->GetSlot());
}

bool TilePropertyBreakable::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) {
    // An emptied block refuses the hit. This also keeps the count from going below 0, as
    // DecrementCount does not check.
    if (Count() == 0) {
        return false;
    }
    const bool removerEmpties =
        BreakableHits::IsTileRemover(match.Get()) && PuzzleConfig::IsCandy() && !PuzzleConfig::IsArctic();
    if (removerEmpties || BreakableHits::IsTypeDestroyerPlusTypePainter(match.Get())) {
        // Leaves one layer for the decrement below to take, so a block of 4 goes to 1 and then 0
        // in a single hit.
        message->count = 1;
    }
    DecrementCount(t->tileBehaviour, delay);
    return true;
}

// Callers must make sure that at least one layer is left. The count drops right away; only the
// look waits for the delay.
void TilePropertyBreakable::DecrementCount(const Ref<TileBehaviour>& caller, float delay) {
    --message->count;
    const bool creditsEachLayer =
        PuzzleConfig::IsCookie() || PuzzleConfig::IsCollapseBeta() || PuzzleConfig::IsAvalanche();
    // Tested after the decrement, so the last layer is not credited here: a block of 3 worn down
    // by single hits sends an item at 2 and at 1, but none at 0.
    if (Count() > 0 && creditsEachLayer && ViewObject()) {
        if (const Ptr<Goal> goal = LevelGame().GetGoal()) {
            LevelGoals::OfLevel().AddFlyingRecipeAmount(*goal, RecipeItem(), ViewObject()->GetTransform()->Position(),
                                                        delay);
        }
    }
    TriggerUpdateAfterDelay(caller, delay);
}

void TilePropertyBreakable::TriggerUpdateAfterDelay(const Ref<TileBehaviour>& caller, float delay) {
    UpdateAfterDelay(caller, delay, Bind(this, [this] { TriggerUpdate(); }));
}

void TilePropertyBreakable::TriggerUpdate() {
    // Reads the count as it is now, not as it was when the hit landed. If a block of 3 is hit
    // twice before the first delay ends, both updates draw 1 layer.
    UpdateMaterialForCount();
    if (const std::string particle = DamageParticlePath(); !particle.empty() && ViewObject()) {
        OneShotParticle::InstantiateOnObject(ViewObject(), particle, kDamageParticleLimit);
    }
    PlayBoardSound("sound/sfx/sfx_breakable_hit/sfx_breakable_hit.wav", "breakable_hit");
}

void TilePropertyBreakable::UpdateMaterialForCount() {
    // At 0 there is no material to load, so the view keeps the one for its last layer.
    if (!_renderer || Count() == 0) {
        return;
    }
    // A block of 7 is drawn as 5 at first and after its first two hits; the picture first changes
    // when the count reaches 4.
    const int layers = std::min(Count(), kMostLayersDrawn);
    // The plain pattern takes the layers as {0}, the coloured one the colour as {0} and the layers
    // as {1}. Colour number 2 with 3 layers gives "colbreakable_col2_3_material" in the default
    // table.
    const std::string material = Color() == TileColor::None
                                     ? Format(AssetPath(AssetPaths(), "Material"), layers)
                                     : Format(AssetPath(AssetPaths(), "ColoredMaterial"), ColorNumber(Color()), layers);
    MaterialLoader::LoadMaterialOnObjectWithRenderer(LoadedObject(), material, _renderer);
}

/// The default table has no effect, so those rulesets show none.
std::string TilePropertyBreakable::DamageParticlePath() const {
    if (Color() == TileColor::None) {
        return AssetPath(AssetPaths(), "DamageParticle");
    }
    const std::string pattern = AssetPath(AssetPaths(), "ColoredDamageParticle");
    // An empty pattern is returned as it is, so that callers can test for "no effect" with
    // empty().
    return pattern.empty() ? pattern : Format(pattern, ColorNumber(Color()));
}

std::vector<std::string> TilePropertyBreakable::RemovalParticles() const {
    const std::string particle = DamageParticlePath();
    // No effect must give an empty list, not a list that holds an empty path.
    return particle.empty() ? std::vector<std::string>{} : std::vector{particle};
}

void TilePropertyBreakable::UpdateSortOrder(const Ref<Slot>& slot) {
    // The order is optional; without one, or without a renderer, the current sorting stays.
    if (const std::optional<int> order = CollapseSortOrder(slot); order && _renderer) {
        _renderer->SetSortingOrder(*order);
    }
}

bool TilePropertyBreakable::AffectedBySpecialTileType(SpecialTileType type) const {
    return BreakableHits::AffectedBySpecialTileType(type);
}

bool TilePropertyBreakable::AffectedBySpecialSwapType(SpecialSwapType type) const {
    return BreakableHits::AffectedBySpecialSwapType(type);
}

bool TilePropertyBreakable::AffectedByAdjacentMatch(const Ref<Slot>& slot) const {
    // A null slot names no neighbour to compare with, so the hit is let through, as it is for a
    // plain block.
    if (!slot || Color() == TileColor::None) {
        return true;
    }
    // The neighbour must still hold a tile of the same colour; an empty slot does not wear a
    // coloured block.
    return slot->GetTile() && slot->GetTile()->GetColor() == Color();
}

REGISTER_TILE_KIND(Breakable);

} // namespace velmora
