/*
 * Declares a breakable whose state is the list of colours still to clear: its length gives the hit
 * points, and once it is empty the block may be removed. The list lives in this object, not in a
 * message, and is filled when the view loads. For an adjacent match the target colour has to be
 * set before the hit, while a direct match overwrites it with its own choice.
 */
#pragma once

#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

class MulticolorBreakableHelper;

/// A fixed block with one layer for each colour of the level. Each hit clears one colour. Its progress is not saved:
/// a resumed level starts it again with every colour.
class TilePropertyMulticolorBreakable : public TilePropertyBase {
public:
    static const AssetTable DefaultAssetPaths;

    TilePropertyMulticolorBreakable() : TilePropertyBase(TilePropertyType::MulticolorBreakable) {}

    static const AssetTable& AssetPaths() { return DefaultAssetPaths; }
    static std::string IngredientImage() { return AssetPath(DefaultAssetPaths, "IngredientImage"); }

    TileColor TargetColor() const { return _targetColor; }
    void SetTargetColor(TileColor color) { _targetColor = color; }
    /// False until the view has loaded.
    bool HasColor(TileColor color) const;
    void DamageTile(const Ref<TileBehaviour>& caller, float delay);
    void TriggerUpdate(TileColor color);
    void TriggerUpdateAfterDelay(const Ref<TileBehaviour>& caller, TileColor color, float delay);
    void TriggerAudio() {}

    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    // Turns true as soon as the last colour is erased, before the delayed change of the view. A
    // missing list is not an empty one, so a block whose view has not loaded is kept although
    // Hitpoints gives 0 for it.
    bool CanBeRemoved() const override { return _colors && _colors->empty(); }
    int Hitpoints() const override { return _colors ? static_cast<int>(_colors->size()) : 0; }
    bool CanFall() const override { return false; }
    bool AffectedBySpecialTileType(SpecialTileType type) const override;
    bool AffectedBySpecialSwapType(SpecialSwapType type) const override;
    bool PrioritizedByFirework() const override { return true; }
    Ref<Animator> HintAnimator() const override { return nullptr; }

private:
    std::string TemplatePath() const override { return AssetPath(DefaultAssetPaths, "Prefab"); }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;

    // No value means that the view has not loaded yet; an empty list means that every colour has
    // been cleared.
    std::optional<std::vector<TileColor>> _colors;
    TileColor _targetColor = TileColor::None;
    Ref<MulticolorBreakableHelper> _helper;
};

} // namespace velmora
