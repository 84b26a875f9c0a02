#pragma once

#include "puzzle/tiles/blocks/TilePropertyHitpointBlock.h"

namespace velmora {

/// A weight with hit points, which only blasts on its own slot lower. It falls and swaps like a piece.
class TilePropertyDeadweight : public TilePropertyHitpointBlockWith<TilePropertyDeadweightMessage> {
public:
    TilePropertyDeadweight() : TilePropertyHitpointBlockWith(TilePropertyType::Deadweight) {}

    static std::string AssetPath(int artVariant);
    static std::string IngredientImage(int artVariant);
    static std::string IngredientImage(const RecipeItemMessage& item);

    /// Its own art only in the rulesets that draw more than one.
    int ArtVariant() const;
    std::vector<std::string> RemovalParticles() const override;
    bool CanFall() const override { return true; }
    bool CanBeSwapped() const override { return true; }
    void UpdateSortOrder(const Ref<Slot>& slot) override;

private:
    std::string MaterialPath() const override;
    std::string DamageParticle() const override;
    void PlayBreakSound() const override;
    std::string TemplatePath() const override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;
};

} // namespace velmora
