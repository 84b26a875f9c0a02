/*
 * Clears one colour from the block for each hit whose target colour is still in the list. A direct
 * match draws that colour at random, while an adjacent match uses the one already set as target.
 * Both go through DamageTile, which changes the list at once and has the helper change the view
 * after the delay. Loading the view fills the list, so a hit has nothing to clear before then.
 */
#include "puzzle/tiles/blocks/TilePropertyMulticolorBreakable.h"

#include "core/extensions/ListExtensions.h"
#include "engine/core/Random.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Tile.h"
#include "puzzle/tiles/TileColorExtensions.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/blocks/BreakableHits.h"
#include "puzzle/tiles/blocks/MulticolorBreakableHelper.h"

namespace velmora {

const AssetTable TilePropertyMulticolorBreakable::DefaultAssetPaths{
    {"IngredientImage", "puzzle/blocks/breakable_multicolor/breakable_multicolor_ui.png"},
    {"Prefab", "puzzle/blocks/breakable_multicolor/breakable_multicolor"},
};

bool TilePropertyMulticolorBreakable::HasColor(TileColor color) const {
    return _colors && ContainsItem(*_colors, color);
}

void TilePropertyMulticolorBreakable::OnViewLoaded(const Ptr<Tile>& /*parent*/, const Ref<GameObject>& loaded) {
    _helper = loaded->GetComponentInChildren<MulticolorBreakableHelper>();
    // The list is filled even when no helper is found, so the hit points do not depend on the
    // picture.
    _colors = TileColorExtensions::PuzzleColors();
    if (_helper) {
        _helper->InitializeColors(*_colors);
    }
}

bool TilePropertyMulticolorBreakable::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& /*match*/, float delay) {
    if (!_colors || _colors->empty()) {
        return false;
    }
    // Drawing from the colours still left means that a direct match clears a layer each time.
    _targetColor = (*_colors)[Random::Shared().Next(static_cast<int>(_colors->size()))];
    DamageTile(t->tileBehaviour, delay);
    return true;
}

void TilePropertyMulticolorBreakable::UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>&, float delay) {
    DamageTile(t->tileBehaviour, delay);
}

void TilePropertyMulticolorBreakable::DamageTile(const Ref<TileBehaviour>& caller, float delay) {
    if (_colors) {
        // A colour that is no longer in the list leaves it as it is, so such a hit costs no layer.
        std::erase(*_colors, _targetColor);
    }
    TriggerUpdateAfterDelay(caller, _targetColor, delay);
}

void TilePropertyMulticolorBreakable::TriggerUpdateAfterDelay(const Ref<TileBehaviour>& caller, TileColor color,
                                                              float delay) {
    // The colour is captured by value because another hit may change _targetColor before the delay
    // ends.
    UpdateAfterDelay(caller, delay, Bind(this, [this, color] { TriggerUpdate(color); }));
}

void TilePropertyMulticolorBreakable::TriggerUpdate(TileColor color) {
    if (_helper) {
        _helper->RemoveColor(color);
    }
}

bool TilePropertyMulticolorBreakable::AffectedBySpecialTileType(SpecialTileType type) const {
    return BreakableHits::AffectedBySpecialTileType(type);
}

bool TilePropertyMulticolorBreakable::AffectedBySpecialSwapType(SpecialSwapType type) const {
    return BreakableHits::AffectedBySpecialSwapType(type);
}

REGISTER_TILE_KIND(MulticolorBreakable);

} // namespace velmora
