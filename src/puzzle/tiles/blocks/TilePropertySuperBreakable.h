#pragma once

#include "puzzle/tiles/blocks/TilePropertyHitpointBlock.h"

namespace velmora {

/// A fixed block with hit points, which only blasts on its own slot lower. Matches beside it do nothing.
class TilePropertySuperBreakable : public TilePropertyHitpointBlockWith<TilePropertySuperBreakableMessage> {
public:
    TilePropertySuperBreakable() : TilePropertyHitpointBlockWith(TilePropertyType::SuperBreakable) {}

    static std::string AssetPathRoot(int artVariant);
    static std::string IngredientImage(int artVariant);
    static std::string IngredientImage(const RecipeItemMessage& item);

    std::vector<std::string> RemovalParticles() const override {
        return {"puzzle/particles_new/pfx_prefabs/SuperBreakable1"};
    }

private:
    std::string MaterialPath() const override;
    std::string DamageParticle() const override;
    void PlayBreakSound() const override;
    std::string TemplatePath() const override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;
};

} // namespace velmora
