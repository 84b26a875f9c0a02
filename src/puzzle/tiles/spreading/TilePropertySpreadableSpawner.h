#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A mossy stone that sends moss onto its neighbours. Only a direct hit breaks it.
class TilePropertySpreadableSpawner : public TilePropertyBase {
public:
    static constexpr const char* kPrefab = "puzzle/tiles/spreadable_spawner/spreadable_spawner";
    static constexpr const char* kIngredientImage = "puzzle/tiles/spreadable_spawner/spreadable_spawner_ui.png";

    /// Clockwise from up.
    enum class SpreadDirection { None, Up, Right, Down, Left };

    TilePropertySpreadableSpawner() : TilePropertyBase(TilePropertyType::SpreadableSpawner) {}

    static std::string IngredientImage() { return kIngredientImage; }

    /// Plays the spread towards a neighbour.
    void AnimateSpread(const Ref<Slot>& sourceSlot, SpreadDirection direction);

    void DestroyView(bool shouldScore, bool isRecipe) override;
    bool UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override {
        _broken = true;
        return true;
    }
    bool CanBeRemoved() const override { return _broken; }
    bool CanFall() const override { return false; }
    bool AffectedBySpecialTileType(SpecialTileType type) const override;
    bool AffectedBySpecialSwapType(SpecialSwapType type) const override;
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return false; }
    bool PrioritizedByFirework() const override { return true; }
    bool AffectUnderlyingSlotOnMatch() const override { return false; }
    std::vector<std::string> RemovalParticles() const override {
        return {"puzzle/particles_new/pfx_prefabs/SpreadableExplode"};
    }

private:
    std::string TemplatePath() const override { return kPrefab; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;

    Ref<Animator> _animator;
    bool _broken = false;
};

} // namespace velmora
