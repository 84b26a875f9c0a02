#pragma once

#include "puzzle/tiles/blocks/TilePropertyHitpointBlock.h"

namespace velmora {

/// A fixed block with hit points, which only blasts on its own slot lower. Matches beside it do nothing.
class TilePropertySuperBreakable : public TilePropertyHitpointBlock {
public:
    TilePropertySuperBreakable() : TilePropertyHitpointBlock(TilePropertyType::SuperBreakable) {}

    static std::string AssetPathRoot(int artVariant);
    static std::string IngredientImage(int artVariant);
    static std::string IngredientImage(const RecipeItemMessage& item);

    int HitpointsLeft() const override { return _message->hitpoints; }
    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    Ptr<ProtobufMessage> MessageCopy() const override { return CopyOf(_message); }
    std::vector<std::string> RemovalParticles() const override {
        return {"puzzle/particles_new/pfx_prefabs/SuperBreakable1"};
    }
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return true; }

private:
    void LowerHitpoints() override { --_message->hitpoints; }
    std::string MaterialPath() const override;
    std::string DamageParticle() const override;
    void PlayBreakSound() const override;
    std::string TemplatePath() const override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;

    Ptr<TilePropertySuperBreakableMessage> _message = New<TilePropertySuperBreakableMessage>();
};

} // namespace velmora
