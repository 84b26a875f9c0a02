/*
 * Declares the layered block, whose state is the count and colour in its message. Hits on the
 * block and beside it share one path, from UpdateWithMatch through DecrementCount to the delayed
 * TriggerUpdate. Removal and hit points are both answered from the same count.
 */
#pragma once

#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A fixed block of layers, one of which each hit takes. A coloured one is worn only by matches of its colour beside
/// it.
class TilePropertyBreakable : public TilePropertyWithMessage<TilePropertyBreakableMessage> {
public:
    static const AssetTable DefaultAssetPaths;
    static const AssetTable CandyAssetPaths;
    static const AssetTable CollapseAssetPaths;
    static const AssetTable ArcticAssetPaths;
    static const AssetTable AvalancheAssetPaths;

    TilePropertyBreakable() : TilePropertyWithMessage(TilePropertyType::Breakable) {}

    static const AssetTable& AssetPaths();
    static std::string IngredientImage(TileColor color);
    static std::string IngredientImage(const RecipeItemMessage& item);

    // Read straight from the message, which the hit methods change in place, so the value can
    // differ between a hit and its delayed update.
    int Count() const { return message->count; }
    TileColor Color() const { return message->color; }
    void DecrementCount(const Ref<TileBehaviour>& caller, float delay);
    void TriggerUpdate();
    void TriggerUpdateAfterDelay(const Ref<TileBehaviour>& caller, float delay);
    void UpdateMaterialForCount();
    Ref<MeshRenderer> Renderer() const { return _renderer; }

    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    // The result is dropped because this override returns nothing; a hit on an emptied block is
    // simply ignored.
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    // Becomes true as soon as the last layer is taken, before the delayed particle and sound have
    // run.
    bool CanBeRemoved() const override { return Count() == 0; }
    int Hitpoints() const override { return Count(); }
    TileColor GetColor() const override { return Color(); }
    std::vector<std::string> RemovalParticles() const override;
    void UpdateSortOrder(const Ref<Slot>& slot) override;

    bool CanFall() const override { return false; }
    bool AffectedBySpecialTileType(SpecialTileType type) const override;
    bool AffectedBySpecialSwapType(SpecialSwapType type) const override;
    bool AffectedByAdjacentMatch(const Ref<Slot>& slot) const override;
    bool PrioritizedByFirework() const override { return true; }

private:
    std::string TemplatePath() const override;
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;
    std::string DamageParticlePath() const;

    // Null until OnViewLoaded has found it, so its users in this class check it first.
    Ref<MeshRenderer> _renderer;
};

} // namespace velmora
