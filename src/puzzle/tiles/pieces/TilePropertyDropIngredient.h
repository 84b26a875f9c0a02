/*
 * Declares a piece that can be swapped but is closed to damage: it refuses special tiles, special
 * swaps and matches beside it. Its one piece of saved state is the ingredient type, from which the
 * image, prefab and recipe item follow.
 */
#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// An item to bring down to a drop target. It never matches, and only a drop target collects it.
class TilePropertyDropIngredient : public TilePropertyWithMessage<TilePropertyDropIngredientMessage> {
public:
    TilePropertyDropIngredient() : TilePropertyWithMessage(TilePropertyType::DropIngredient) {}

    static std::string IngredientImage(DropIngredientType dropIngredientType);
    static std::string IngredientImage(const RecipeItemMessage& item);

    DropIngredientType IngredientType() const { return message->type; }

    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    void UpdateSortOrder(const Ref<Slot>& slot) override;
    void DestroyView(bool shouldScore, bool isRecipe) override;
    std::vector<std::string> RemovalParticles() const override;
    // Accepts the call but changes nothing, as the piece has no damage to record.
    bool UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override { return true; }

    bool CanBeSwapped() const override { return true; }
    bool AffectedBySpecialTileType(SpecialTileType) const override { return false; }
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return false; }
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return false; }
    // Zero because hits do not wear the piece down; it does not mean that the piece is ready to
    // go.
    int Hitpoints() const override { return 0; }

private:
    std::string TemplatePath() const override;
    std::string ViewRootName() const override { return {}; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;

    // Found when the view loads and null until then, so UpdateSortOrder checks it.
    Ref<MeshRenderer> _renderer;
};

} // namespace velmora
