#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

class MeshRenderer;

/// A cage that holds the tile in place. The tile can still match, but the match breaks a bar of the cage instead.
class SlotPropertyTrapped : public SlotPropertyCover<SlotPropertyTrappedMessage> {
    DESCRIBED(SlotPropertyTrapped, SlotProperty)

public:
    static constexpr const char* kDefaultIngredientImage = "puzzle/slots/trapped/local_trapped_ingredient.png";
    static constexpr const char* kCollapseIngredientImage = "puzzle/blocks/trap/block_trapped_ui.png";
    static constexpr int kMaxLook = 3;

    /// The template, the goal picture and the material pattern of the ruleset.
    static const std::map<std::string, std::string>& AssetPaths();
    static std::string IngredientImage() { return AssetPaths().at("IngredientImage"); }

    SlotPropertyType PropertyType() const override { return SlotPropertyType::Trapped; }
    Ptr<RecipeItemMessage> RecipeItem() override;
    void OnViewPlaced() override { UpdateMaterialForCount(); }
    void PlayRemovalParticles(const Ref<GameObject>& parent) override;
    bool UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) override;
    bool ShouldBeRemoved() const override { return message->count == 0; }
    int Hitpoints() const override { return message->count; }
    bool TileCanBeUpdatedWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) const override;
    bool CanMatch() const override { return true; }
    bool CanBeTargetedByBurrow() const override { return true; }
    bool CanBeTargetedBySpreadable() const override;

    /// The cage in front of the tile, found on first use.
    Ref<MeshRenderer> Renderer();
    void UpdateMaterialForCount();
    void DecrementCount(const Ref<Slot>& slot, float delay, bool shouldUpdateMaterial, bool shouldPlayParticle);
    void TriggerUpdateAfterDelay(const Ref<Slot>& host, float delay, bool shouldUpdateMaterial, bool shouldPlayParticle);
    void TriggerUpdate(bool shouldUpdateMaterial, bool shouldPlayParticle);
    /// Cycles the count through 1 to 3.
    void IncrementCount();
    /// Collapse boards draw the cage's depth behind the rows below it.
    void UpdateSortOrder(const Ref<Slot>& slot);

private:
    Ref<MeshRenderer> _renderer;
    Ref<MeshRenderer> _bgRenderer;
    Ptr<RecipeItemMessage> _recipeItem;
};

} // namespace velmora
