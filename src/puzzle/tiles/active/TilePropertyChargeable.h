#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

class ChargeableHelperBehaviour;

/// A bud that one hit brings into flower. Once every bud on the board flowers, they all leave together.
class TilePropertyChargeable : public TilePropertyWithMessage<TilePropertyChargeableMessage> {
public:
    static constexpr const char* kChargedEffect = "puzzle/particles_new/pfx_prefabs/ChargeableOn";

    TilePropertyChargeable() : TilePropertyWithMessage(TilePropertyType::Chargeable) {}

    int maxCharge = 1;

    static std::string AssetPaths(std::string_view key);
    static std::string IngredientImage() { return AssetPaths("IngredientImage"); }

    bool FullyCharged() const { return message->charge >= maxCharge; }
    void DisableCharge();
    /// Shows the vines towards the chargeables up and to the side of it.
    void UpdateConnectors(const Ref<Slot>& slot);
    void IncrementCharge(const Ref<Component>& caller, float delay);
    void TriggerUpdate();
    void TriggerUpdateAfterDelay(const Ref<Component>& host, float delay);
    void UpdateMaterialForCharge();
    void PlayParticleEffectForCharge();
    void LoadParticleEffect(const std::string& prefabName);

    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    bool CanBeRemoved() const override { return message->charge < 0; }
    int Hitpoints() const override { return maxCharge - message->charge; }
    bool CanFall() const override { return false; }
    bool AffectedBySpecialTileType(SpecialTileType type) const override {
        return type != SpecialTileType::TypeDestroyer && message->charge < maxCharge;
    }
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return true; }
    bool PrioritizedByFirework() const override { return message->charge < maxCharge; }
    std::vector<std::string> RemovalParticles() const override {
        return {"puzzle/particles_new/pfx_prefabs/ChargeablePop"};
    }
    void UpdateSortOrder(const Ref<Slot>& slot) override;

private:
    std::string TemplatePath() const override { return AssetPaths("Prefab"); }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;

    Ref<ChargeableHelperBehaviour> _helper;
    Ref<MeshRenderer> _renderer;
    /// A bud counts for the goal once, when it flowers, even if the board clears it before its flowering shows.
    bool _credited = false;
};

} // namespace velmora
