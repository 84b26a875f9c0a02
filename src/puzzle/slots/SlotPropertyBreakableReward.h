/*
 * Declares a cover whose remaining layers serve as its hitpoints, its look and its removal test,
 * all read from the one count in its message.
 */
#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

class MeshRenderer;

/// A wrapped gift over the tile. Neighbouring matches tear the wrapping away, and the gift inside counts for the goal
/// once it shows.
class SlotPropertyBreakableReward : public SlotPropertyCover<SlotPropertyBreakableRewardMessage> {
    DESCRIBED(SlotPropertyBreakableReward, SlotProperty)

public:
    // Counts of 3 and more hide the gift, so the hit that takes 3 to 2 reveals it.
    static constexpr int kLayersThatHideReward = 3;
    // The highest numbered look; larger counts share it.
    static constexpr int kMaxLook = 6;

    SlotPropertyType PropertyType() const override { return SlotPropertyType::BreakableReward; }
    Ptr<RecipeItemMessage> RecipeItem() override;
    void OnViewPlaced() override { UpdateMaterialForCount(); }
    void PlayRemovalParticles(const Ref<GameObject>& parent) override;
    bool UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) override;
    bool ShouldBeRemoved() const override { return message->count < 1; }
    int Hitpoints() const override { return message->count; }
    // Overrides the cover's refusal, so that matches beside the slot can hit it. The cover's other
    // refusals stay in force.
    bool TileAffectedByAdjacentMatch() const override { return true; }

    int Layers() const { return message->count; }
    bool IsRewardVisible() const { return Layers() < kLayersThatHideReward; }
    void UpdateMaterialForCount();
    void DecrementCount(const Ref<Slot>& slot, float delay);
    void TriggerUpdateAfterDelay(float delay);
    void TriggerUpdate();

private:
    Ref<MeshRenderer> _renderer;
    // Stays null until RecipeItem first has something to report.
    Ptr<RecipeItemMessage> _recipeItem;
};

} // namespace velmora
