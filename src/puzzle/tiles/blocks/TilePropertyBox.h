/*
 * Declares a box that takes part in matches but is never used up. A match on the box and one
 * beside it both end in TriggerHit, and the overrides here keep it from falling or being removed.
 */
#pragma once

#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A fixed box that never breaks. Every hit yields one goal item.
class TilePropertyBox : public TilePropertyBase {
public:
    static const AssetTable DefaultAssetPaths;
    static const AssetTable CollapseAssetPaths;
    static const AssetTable AvalancheAssetPaths;

    TilePropertyBox() : TilePropertyBase(TilePropertyType::Box) {}

    static const AssetTable& AssetPaths();
    static std::string IngredientImage();

    void TriggerHit(const Ptr<Tile>& tile, float delay);

    // Returns true for every hit, since there is no state in which the box is used up.
    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& /*match*/, float delay) override {
        TriggerHit(t, delay);
        return true;
    }
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& /*match*/, float delay) override {
        TriggerHit(t, delay);
    }
    // Stays false even when Hitpoints() is 0, because that number is what the goal still needs and
    // not wear on the box.
    bool CanBeRemoved() const override { return false; }
    /// The box items that the goal still needs.
    int Hitpoints() const override;
    bool CanFall() const override { return false; }
    bool PrioritizedByFirework() const override { return true; }
    bool AffectUnderlyingSlotOnMatch() const override { return false; }
    Ref<Animator> HintAnimator() const override { return _animator; }
    void UpdateSortOrder(const Ref<Slot>& slot) override;

private:
    std::string TemplatePath() const override { return AssetPath(AssetPaths(), "Prefab"); }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;

    Ref<MeshRenderer> _renderer;
    // Null until the view has loaded, and afterwards too if the prefab has no Animator;
    // HintAnimator then returns null.
    Ref<Animator> _animator;
};

} // namespace velmora
