#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

class MeshRenderer;

/// A cover over the tile that neighbouring matches wear away, a layer a hit. Burrows lay it down as dust.
class SlotPropertyBreakableTrap : public SlotPropertyCover<SlotPropertyBreakableTrapMessage> {
    DESCRIBED(SlotPropertyBreakableTrap, SlotProperty)

public:
    static constexpr int kMaxLook = 6;
    /// Dust shows nothing until then, and is whole after the fade.
    static constexpr float kDustFadeStart = 1.2f;
    static constexpr float kDustFadeTime = 0.4f;

    SlotPropertyType PropertyType() const override { return SlotPropertyType::BreakableTrap; }
    Ptr<RecipeItemMessage> RecipeItem() override;
    std::span<const SlotPropertyType> BlockedSlotPropertyTypes() const override;
    void OnViewPlaced() override { UpdateMaterialForCount(nullptr); }
    void PlayRemovalParticles(const Ref<GameObject>& parent) override;
    bool UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) override;
    bool ShouldBeRemoved() const override { return message->count <= 0; }
    int Hitpoints() const override { return message->count; }
    bool TileAffectedByAdjacentMatch() const override { return true; }
    bool TileAffectedBySpecialSwapType(SpecialSwapType type) const override;
    bool TileAffectedBySpecialTileType(SpecialTileType type) const override;
    bool TileCanBeUpdatedWithMatch(const Ref<Slot>& slot, const Ptr<Match>&) const override {
        return HoldsRemovableHugeBreakable(slot);
    }
    bool CanMatch() const override;

    int Layers() const { return message->count; }
    /// With a slot, a special tile under the cover shows its overlay while the cover is thin.
    void UpdateMaterialForCount(const Ref<Slot>& slot);
    void DecrementCount(const Ref<Slot>& slot, float delay, bool shouldUpdateMaterial, bool shouldPlayParticle);
    void TriggerUpdateAfterDelay(const Ref<Slot>& slot, float delay, bool shouldUpdateMaterial, bool shouldPlayParticle);
    void TriggerUpdate(const Ref<Slot>& slot, bool shouldUpdateMaterial, bool shouldPlayParticle);
    /// Turns the cover into a burrow's dust, which fades in.
    void UseBurrowSpreadMaterial(const Ref<Slot>& slot);

private:
    /// On the slot, so that it reads nothing of the cover but its renderer.
    static Routine FadeInSpreadMaterial(Ref<MeshRenderer> renderer);

    Ref<MeshRenderer> _renderer;
    Ptr<RecipeItemMessage> _recipeItem;
};

} // namespace velmora
