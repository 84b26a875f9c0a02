/*
 * Chooses the template of a power-up and dresses the view once it has loaded. TemplatePath picks a
 * path by ruleset, type and colour, and OnViewLoaded then takes one of three routes: Collapse,
 * Arctic, or a piece with an overlay. The routes share a cached renderer, which is dropped at each
 * load so that it cannot point into an earlier view. Later calls change visibility, count, glow
 * and sorting order on the loaded objects, and most of them do nothing while their object is
 * absent.
 */
#include "puzzle/tiles/TilePropertySpecial.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/OneShotParticle.h"
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/specials/LineBlasters.h"
#include "puzzle/tiles/CountLabel.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

using enum SpecialTileType;

constexpr const char* kComboGlowPath = "puzzle/game_pieces/avalanche/blocks/combo_premerge_pfx";
constexpr int kEffectPoolLimit = 10;

bool IsSuperRainbowActive() {
    // The scene is checked first, so the level is not asked when there is none, and the plain
    // rainbow is used.
    return LevelSceneExists() && LevelSuperRainbowActive();
}

/// A path for each colour that has a plain piece.
std::string PathForColor(const char* prefix, TileColor color) {
    return TilePropertyColored::NormalTiles(color).empty() ? "" : Concat(prefix, ColorNumber(color));
}

std::string GardenBlasterTiles(TileColor color) {
    // Both ends are included: Color1 and Color6 have a template, and a colour outside them gives
    // an empty path.
    const bool hasTemplate = color >= TileColor::Color1 && color <= TileColor::Color6;
    return hasTemplate ? Concat("puzzle/game_pieces/blasters/type", ColorNumber(color), "_blaster") : "";
}

// Arctic templates ignore the colour. An empty result, as for CrossBlaster, means that the ruleset
// has no picture for the type.
std::string ArcticSpecialTiles(SpecialTileType type) {
    switch (type) {
    case RowBlaster: return "puzzle/game_pieces/arctic/blaster/arctic_row_blaster";
    case ColumnBlaster: return "puzzle/game_pieces/arctic/blaster/arctic_column_blaster";
    case Bomb: return "puzzle/game_pieces/arctic/bomb/arctic_bomb";
    case Rocket: return "puzzle/game_pieces/arctic/rocket/arctic_rocket";
    case TypeDestroyer:
        return IsSuperRainbowActive() ? TilePropertySpecial::kArcticSuperRainbowTilePath
                                      : "puzzle/game_pieces/arctic/rainbow/arctic_rainbow";
    default: return "";
    }
}

// FileName also uses the empty result as a test for types that are not bombs.
std::string BlockBombPath(SpecialTileType type) {
    switch (type) {
    case SquareBomb: return "puzzle/game_pieces/blocks/block0_bomb_small";
    case Bomb: return "puzzle/game_pieces/blocks/block0_bomb";
    case LargeBomb: return "puzzle/game_pieces/blocks/block0_bomb_large";
    default: return "";
    }
}

std::string CollapsePath(SpecialTileType type) {
    // Both directions share one template because the animator shows the turn. RotateBlaster can
    // therefore swap the special without loading a view.
    if ((type == RowBlaster || type == ColumnBlaster) && PuzzleConfig::RotatingBlasters()) {
        return "puzzle/game_pieces/blocks/block0_rotating_blaster";
    }
    switch (type) {
    case RowBlaster: return "puzzle/game_pieces/blocks/block0_row_blaster";
    case ColumnBlaster: return "puzzle/game_pieces/blocks/block0_column_blaster";
    case CrossBlaster: return "puzzle/game_pieces/blocks/block0_cross_blaster";
    case TypeDestroyer:
        return IsSuperRainbowActive() ? "puzzle/game_pieces/blocks/block_super_rainbow"
                                      : "puzzle/game_pieces/blocks/block_rainbow";
    // Only Collapse Beta shows the small bomb. In the rest of the family a SquareBomb looks like a
    // Bomb.
    case SquareBomb: return BlockBombPath(PuzzleConfig::IsCollapseBeta() ? SquareBomb : Bomb);
    default: return BlockBombPath(type);
    }
}

std::string GardenRocketPath() {
    // The level state is read only when a level scene exists; without one the single-shot rocket
    // is shown.
    const bool firesTwice = LevelSceneExists() && LevelState().doubleShotRockets;
    return firesTwice ? "puzzle/game_pieces/firework/type0_2x2_double" : "puzzle/game_pieces/firework/type0_2x2";
}

} // namespace

// The order of the checks matters, because several types fit more than one of them. Arctic comes
// first and is final, then the Candy bombs, then types with an overlay, and the switch takes the
// rest.
std::string TilePropertySpecial::FileName(TileColor color, SpecialTileType specialTileType) {
    if (PuzzleConfig::IsArctic()) {
        return ArcticSpecialTiles(specialTileType);
    }
    // Bomb and SquareBomb also have overlays, so without this step a Candy bomb would get a plain
    // piece as its template. LargeBomb has no overlay and, outside Arctic, finds a path only here.
    if (std::string bomb = BlockBombPath(specialTileType);
        !bomb.empty() && PuzzleConfig::IsExactRuleset(Ruleset::Candy)) {
        return bomb;
    }
    // A blaster is the plain piece of its colour under an overlay.
    if (!OverlayPath(specialTileType).empty()) {
        // Garden has blaster templates of its own, so there the plain piece is not used.
        return PuzzleConfig::IsGarden() ? GardenBlasterTiles(color) : TilePropertyColored::NormalTiles(color);
    }
    switch (specialTileType) {
    case Firework: return "puzzle/game_pieces/firework/type0_2x2";
    case TypeDestroyer: return "puzzle/game_pieces/rainbow/type0_rainbow";
    // A Garden rocket looks the same in each colour, in line with GetColor, which hides its colour
    // there.
    case Rocket: return PuzzleConfig::IsGarden() ? GardenRocketPath() : RocketTiles(color);
    case TypePainter: return PathForColor("puzzle/game_pieces/type_painter/type_painter", color);
    default: return "";
    }
}

// Giving a type a path here also changes its template, since FileName treats a type with an
// overlay as a dressed plain piece.
std::string TilePropertySpecial::OverlayPath(SpecialTileType type) {
    switch (type) {
    case RowBlaster: return "puzzle/game_pieces/blasters/blaster_idle_h";
    case ColumnBlaster: return "puzzle/game_pieces/blasters/blaster_idle_v";
    case CrossBlaster: return "puzzle/game_pieces/blasters/blaster_idle_x";
    case DiagonalBlaster:
    case SmallDiagonalBlaster: return "puzzle/game_pieces/blasters/blaster_idle_d";
    case Bomb:
    case SquareBomb: return "puzzle/game_pieces/blasters/bomb";
    default: return "";
    }
}

std::string TilePropertySpecial::RocketTiles(TileColor color) {
    return PathForColor("puzzle/game_pieces/rocket/rocket", color);
}

// Row and column blasters have no picture of their own. MakeRecipeItem turns them into LineBlaster
// in Cookie and Mocha.
std::string TilePropertySpecial::IngredientImage(SpecialTileType tileType) {
    switch (tileType) {
    case TypeDestroyer: return "puzzle/game_pieces/rainbow/type0_rainbow_texture.png";
    case LineBlaster: return "puzzle/game_pieces/blasters/blaster_generic_ui.png";
    case Bomb: return "puzzle/game_pieces/blasters/bomb_generic_ui.png";
    default: return "";
    }
}

std::string TilePropertySpecial::IngredientImage(const RecipeItemMessage& item) {
    return IngredientImage(item.specialTileType);
}

std::string TilePropertySpecial::TemplatePath() const {
    if (!PuzzleConfig::IsCollapse()) {
        return FileName(message->color, SpecialType());
    }
    const std::string path = CollapsePath(SpecialType());
    // Avalanche keeps the same file names in its own folder:
    // "puzzle/game_pieces/blocks/block0_bomb" becomes
    // "puzzle/game_pieces/avalanche/blocks/block0_bomb". An empty path stays empty, so the check
    // in SetupWithMessage still works.
    return PuzzleConfig::IsAvalanche() ? ReplaceAll(path, "game_pieces/blocks/", "game_pieces/avalanche/blocks/")
                                       : path;
}

std::string TilePropertySpecial::ViewRootName() const {
    return PuzzleConfig::IsArctic() ? "Tile" : "Tile Property Special";
}

void TilePropertySpecial::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    // Clearing the cache makes GetRenderer search the new view.
    _renderer = nullptr;
    if (PuzzleConfig::IsCollapse()) {
        SetupCollapseView(parent, loaded);
        return;
    }
    if (PuzzleConfig::IsArctic()) {
        // The hint animator is set up on the tile's own object here, while the overlay route uses
        // the loaded one.
        SetupHintAnimator(parent->tileBehaviour->GetGameObject(), false);
        _renderer = FindRenderer("Tile");
        return;
    }
    SetupOverlay(loaded);
    SetupHintAnimator(loaded, false);
    if (PuzzleConfig::IsGarden()) {
        const Ref<GameObject> label = FindRecursively(loaded, "Text");
        // The label is optional. Only this branch looks for it, so in other rulesets _countText
        // stays null.
        _countText = label ? label->GetComponent<WorldText>() : nullptr;
        _renderer = FindRenderer("Tile");
        RefreshCountLabel();
    }
}

void TilePropertySpecial::SetupCollapseView(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    if (SpecialType() == TypeDestroyer) {
        DressCollapseRainbow(loaded);
    }
    if (const auto blaster = specialTile.As<RotatingBlaster>(); blaster && PuzzleConfig::RotatingBlasters()) {
        // The animator must be handed over before Rotate. RotateBlaster later passes it on to each
        // blaster that replaces this one.
        blaster->RotationAnimator = loaded->GetComponentInChildren<Animator>();
        blaster->Rotate(true);
        // Keeps a blaster that has just appeared from turning at the next RotateBlaster call.
        _skipNextRotation = true;
    }
    // Comes last so that the sorting order is applied to the view that was just dressed.
    UpdateSortOrder(parent->GetSlot());
}

void TilePropertySpecial::DressCollapseRainbow(const Ref<GameObject>& loaded) {
    const int color = ColorNumber(GetColor());
    // A rainbow without a colour keeps the look of its template. Only a super rainbow in Avalanche
    // gets a creation effect on top.
    if (GetColor() == TileColor::None) {
        if (PuzzleConfig::IsAvalanche() && IsSuperRainbowActive()) {
            OneShotParticle::InstantiateOnObject(
                loaded, "puzzle/game_pieces/avalanche/blocks/block_super_rainbow_creation", kEffectPoolLimit, true);
        }
    } else if (PuzzleConfig::IsAvalanche()) {
        // With colour number 3 the paths start with "puzzle/game_pieces/avalanche/blocks/block3",
        // followed by the suffix for the material, the effect or the blur.
        const std::string block = Concat("puzzle/game_pieces/avalanche/blocks/block", color);
        MaterialLoader::LoadMaterialOnObjectWithRenderer(loaded, block + "_rainbow_uv_material", GetRenderer());
        OneShotParticle::InstantiateOnObject(loaded, block + "_rainbow_creation", kEffectPoolLimit, true);
        MaterialLoader::LoadMaterialOnChild(loaded, "Tile_blur", block + "_rainbow_blur_material", true);
    } else {
        // The other Collapse rulesets change only the material, with no effect and no blur.
        MaterialLoader::LoadMaterialOnObjectWithRenderer(
            loaded, Concat("puzzle/game_pieces/blocks/block", color, "_rainbow_material"), GetRenderer());
    }
}

void TilePropertySpecial::SetupOverlay(const Ref<GameObject>& loaded) {
    _overlay = nullptr;
    // A special without a stored colour looks for an overlay inside its template, and _overlay
    // stays null if there is none. A coloured one gets the overlay for its type added on top.
    if (message->color == TileColor::None) {
        _overlay = FindRecursively(loaded, "Overlay");
    } else {
        PrefabLoader::InstantiateOnObject(loaded, OverlayPath(SpecialType()),
                                          Bind(this, [this](const Ref<GameObject>& overlay) { _overlay = overlay; }));
    }
    SetOverlayVisible(_overlayVisible);
}

void TilePropertySpecial::SetOverlayVisible(bool visible) {
    // The wish is kept even without an overlay, so that SetupOverlay can apply it to the next
    // view.
    _overlayVisible = visible;
    if (_overlay) {
        _overlay->SetActive(visible);
    }
}

void TilePropertySpecial::SetViewActive(bool active) {
    if (ViewObject()) {
        ViewObject()->SetActive(active);
    }
}

Ref<MeshRenderer> TilePropertySpecial::GetRenderer() {
    // A failed search is not remembered, so a call made before the view exists does no harm to
    // later ones.
    if (!_renderer) {
        _renderer = FindRenderer();
    }
    return _renderer;
}

void TilePropertySpecial::RefreshCountLabel() {
    ShowCountOnLabel(_countText, Count());
}

void TilePropertySpecial::TriggerPreGameEnterAnimation() {
    if (const Ref<Animator> animator = ViewObject() ? ViewObject()->GetComponentInChildren<Animator>() : nullptr) {
        animator->SetTrigger("PreGameEnter");
    }
}

void TilePropertySpecial::UpdateAvalancheComboGlow(const Ref<Slot>& slot) {
    // One neighbour with a special is enough, and the glow stays until the last such neighbour is
    // gone.
    const bool besideSpecial = std::ranges::any_of(slot->Neighbors, [](const Ref<Slot>& neighbor) {
        return neighbor->HasTileWithProperty(TilePropertyType::Special);
    });
    // The stored glow marks that one is present, so repeated calls with the same neighbours add
    // nothing.
    if (besideSpecial && !_avalancheComboGlowParticle) {
        PrefabLoader::InstantiateOnObject(ViewObject(), kComboGlowPath, Bind(this, [this](const Ref<GameObject>& glow) {
                                              _avalancheComboGlowParticle = glow;
                                          }));
        UpdateSortOrder(slot);
    } else if (!besideSpecial && _avalancheComboGlowParticle) {
        // The member is emptied in the same step, so a pooled glow is no longer sorted from here
        // and a new one can be made later. The path must be the one it was created from.
        ObjectPoolFactory::GetObjectPool()->PoolOrDestroy(std::exchange(_avalancheComboGlowParticle, nullptr),
                                                          kComboGlowPath, kEffectPoolLimit);
    }
}

void TilePropertySpecial::UpdateSortOrder(const Ref<Slot>& slot) {
    // Without an order for this slot the renderer keeps the one it has.
    const std::optional<int> order = CollapseSortOrder(slot);
    if (!order || !GetRenderer()) {
        return;
    }
    // The check above has filled _renderer through GetRenderer, so it can be used directly.
    _renderer->SetSortingOrder(*order);
    if (_avalancheComboGlowParticle) {
        for (const Ref<Renderer>& glow : _avalancheComboGlowParticle->GetComponentsInChildren<Renderer>()) {
            // The glow lies just behind its block: at order 12 its renderers get 11.
            glow->SetSortingOrder(*order - 1);
        }
    }
}

} // namespace velmora
