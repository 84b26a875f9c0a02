/*
 * Declares the toggling block and its rules for what may hit it, nearly all of which come down to
 * whether the state is open. The state lives in the message; the helper and the renderer are only
 * handles to the current view.
 */
#pragma once

#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

class TogglingBreakableHelper;

/// A movable block that opens and shuts once a move. One hit breaks it while it is open; only the tile remover
/// breaks it shut.
class TilePropertyTogglingBreakable : public TilePropertyWithMessage<TilePropertyTogglingBreakableMessage> {
public:
    // The numbers also serve as the material suffix and the animator's State value, so changing
    // them means changing the assets too. ApplyDamage and ToggleTile further rely on broken being
    // the lowest.
    static constexpr int kBroken = 0;
    static constexpr int kOpen = 1;
    static constexpr int kShut = 2;

    static const AssetTable DefaultAssetPaths;
    static const AssetTable CollapseAssetPaths;

    TilePropertyTogglingBreakable() : TilePropertyWithMessage(TilePropertyType::TogglingBreakable) {}

    static const AssetTable& AssetPaths();
    static std::string IngredientImage() { return AssetPath(AssetPaths(), "IngredientImage"); }

    int State() const { return message->state; }
    void ToggleTile();
    void ApplyDamage(const Ref<Slot>& slot, float delay);
    void UpdateVisualState();
    void TriggerUpdateAfterDelay(const Ref<Slot>& slot, float delay);
    Ref<MeshRenderer> Renderer() const;

    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    // A match beside the block follows the same rule as one on it, and the result is dropped.
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    bool CanBeRemoved() const override { return State() == kBroken; }
    // A shut block reports 0, just as a broken one does. Ask CanBeRemoved to tell whether the
    // block is finished.
    int Hitpoints() const override { return State() == kOpen ? 1 : 0; }
    bool CanBeSwapped() const override { return true; }
    bool AffectedBySpecialTileType(SpecialTileType type) const override;
    // Unlike AffectedBySpecialTileType, this makes no exception for a shut block.
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return State() == kOpen; }
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return State() == kOpen; }
    bool PrioritizedByFirework() const override { return true; }
    std::vector<std::string> RemovalParticles() const override {
        return {"puzzle/particles_new/pfx_prefabs/TogglingBreakable"};
    }
    void UpdateSortOrder(const Ref<Slot>& slot) override;
    void DestroyView(bool shouldScore, bool isRecipe) override;

private:
    std::string TemplatePath() const override { return AssetPath(AssetPaths(), "Prefab"); }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;

    Ref<TogglingBreakableHelper> _helper;
    // Mutable because the const Renderer() fills it on first use.
    mutable Ref<MeshRenderer> _renderer;
};

} // namespace velmora
