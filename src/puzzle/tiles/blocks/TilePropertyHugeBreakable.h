#pragma once

#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

class HugeBreakableHelper;
class SpriteRenderer;

/// One quarter of a 2 x 2 block that takes many hits. The top-left part is the anchor: it holds the tools left and
/// the one view of the whole block, and every hit on a part goes to it.
class TilePropertyHugeBreakable : public TilePropertyWithMessage<TilePropertyHugeBreakableMessage> {
public:
    static const AssetTable DefaultAssetPaths;
    static const AssetTable ArcticAssetPaths;
    static const AssetTable CollapseAssetPaths;
    static const AssetTable AvalancheAssetPaths;
    /// In the Arctic ruleset one source tile damages a block once, but each of these hits anew.
    static const std::vector<SpecialTileType> ArcticAllowMultiHitTypes;

    TilePropertyHugeBreakable() : TilePropertyWithMessage(TilePropertyType::HugeBreakable) {}

    static const AssetTable& AssetPaths();
    static std::string IngredientImage(TileColor color);
    static std::string IngredientImage(const RecipeItemMessage& item);
    /// A part whose block lacks a part is turned into a plain breakable of its count, and logged.
    static void RepairIncompleteBlocks(PuzzleBoard& board);

    Ptr<TilePropertyHugeBreakable> Anchor() const {
        return _anchor ? Ptr<TilePropertyHugeBreakable>(_anchor) : nullptr;
    }
    bool IsAnchor() const { return message->position == 0; }
    int Count() const { return message->count; }
    TileColor Color() const;
    Ref<Animator> Animator() const { return _animator; }
    bool ShowParticles() const;

    void UpdateAnchor(const Ref<Slot>& mySlot);
    void AddAllSlotsToRemovingMatch(const Ref<Slot>& mySlot, const Ptr<Match>& removingMatch);
    void DecrementCount(const Ref<Slot>& caller, float delay);
    void RemoveTool();
    void RemoveToolAfterDelay(const Ref<Slot>& caller, float delay);
    void TriggerMaterialUpdate();
    void TriggerMaterialUpdateAfterDelay(const Ref<Slot>& caller, float delay);
    void UpdateMaterialForCount();

    Ptr<RecipeItemMessage> RecipeItem() override;
    void SetupView(const Ptr<Tile>& parent, const Ptr<ITileProperty>& previousProperty) override;
    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    bool CanBeRemoved() const override;
    int Hitpoints() const override { return Count(); }
    TileColor GetColor() const override { return Color(); }
    bool CanFall() const override { return false; }
    bool AffectedBySpecialTileType(SpecialTileType type) const override;
    bool AffectedBySpecialSwapType(SpecialSwapType type) const override;
    bool AffectedByAdjacentMatch(const Ref<Slot>& slot) const override;
    bool PrioritizedByFirework() const override { return true; }
    bool AffectUnderlyingSlotOnMatch() const override { return false; }
    std::vector<std::string> RemovalParticles() const override;
    Ref<velmora::Animator> HintAnimator() const override { return nullptr; }
    bool CanBeDamagedBy(const Ptr<ITileProperty>& other) const override;
    Vec3 GetRocketTargetOffset() const override;

private:
    std::string TemplatePath() const override;
    std::string ViewRootName() const override { return "Huge Breakable"; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;
    void ShowDamageEffect();
    void SendTool(const Ref<SpriteRenderer>& tool);

    Ref<TilePropertyHugeBreakable> _anchor;
    std::vector<int> _appliedMatchIDs;
    /// Compared by identity, which a handle keeps after its kind has gone.
    std::vector<std::pair<Ref<ITileProperty>, int>> _damagingTileProperties;
    Ref<MeshRenderer> _renderer;
    Ref<HugeBreakableHelper> _helper;
    Ref<velmora::Animator> _animator;
    int _lastPfxTime = 0;
};

} // namespace velmora
