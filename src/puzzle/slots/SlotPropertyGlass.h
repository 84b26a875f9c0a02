#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

class MeshRenderer;

/// Layers of glass under the tile, cleared a layer at a match. Glass never hinders the tile, and stays as a clear cell
/// when its last layer goes, except waffle glass, which the slot then removes. The glass goal groups the cells into
/// the pictures that lie under them.
class SlotPropertyGlass : public SlotPropertyWithMessage<SlotPropertyGlassMessage> {
    DESCRIBED(SlotPropertyGlass, SlotProperty)

public:
    static constexpr int kMaxCount = 3;

    static std::string TemplatePath();
    static std::string IngredientImage();

    SlotPropertyType PropertyType() const override { return SlotPropertyType::Glass; }
    Ptr<RecipeItemMessage> RecipeItem() override;
    int Hitpoints() const override { return Count(); }
    bool ShouldBeRemoved() const override;
    bool PrioritizedForFirework() const override;

    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    void OnViewPlaced() override { UpdateMaterialForCount(); }
    void PlayRemovalParticles(const Ref<GameObject>& parent) override;
    void DestroyView(bool isRecipe) override;
    bool UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) override;

    int Count() const { return message ? message->count : 0; }
    void UpdateMaterialForCount();
    void DecrementCount(bool shouldUpdateMaterial, bool shouldPlayParticle, float delay);
    void IncrementCount();
    void RefreshVisualAfterDelay(float delay, bool shouldUpdateMaterial, bool shouldPlayParticle);
    void RefreshVisual(bool shouldUpdateMaterial, bool shouldPlayParticle);

    /// No neighbour has glass.
    static bool Is1x1Glass(const Ref<Slot>& slot);
    /// A lone cell shows only its "QuadSingle" picture.
    void SwitchTo1x1GlassIfNeeded(const Ref<Slot>& slot);

private:
    /// Whether the hit counts, and whether it shows; absent where it goes on as usual.
    std::optional<bool> HitRefusedByTile(const Slot& slot) const;

    Ref<MeshRenderer> _renderer;
    Ptr<RecipeItemMessage> _recipeItem;
};

} // namespace velmora
