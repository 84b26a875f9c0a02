#pragma once

#include "puzzle/tiles/TilePropertyBase.h"
#include "puzzle/tiles/spreading/ITilePropertySpreadable.h"

namespace velmora {

/// A patch of moss that creeps onto a neighbouring cell in every move in which none of it is cleared. One hit, or a
/// match beside it, clears it.
class TilePropertySpreadable : public TilePropertyWithMessage<TilePropertySpreadableMessage>,
                               public ITilePropertySpreadable {
public:
    static constexpr const char* kHitSound = "sound/sfx/sfx_spreadable_hit/sfx_spreadable_hit.wav";

    TilePropertySpreadable() : TilePropertyWithMessage(TilePropertyType::Spreadable) {}

    static std::string AssetPaths(std::string_view key);
    static std::string IngredientImage() { return AssetPaths("IngredientImage"); }

    void UpdateBorders(const Ptr<Tile>& tile, bool updateNeighbors) {
        UpdateSpreadableBorders(*this, tile, updateNeighbors);
    }
    /// Shows it grown at once.
    void SkipAnimation();
    /// Holds back its growing in for a while.
    void DelayAnimation(float delay);
    void SetLeftFillActive(bool active) override;
    void SetRightFillActive(bool active) override;

    void DestroyView(bool shouldScore, bool isRecipe) override;
    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    bool CanBeRemoved() const override { return _broken; }
    bool CanFall() const override { return false; }
    bool PrioritizedByFirework() const override { return true; }
    std::vector<std::string> RemovalParticles() const override {
        return {"puzzle/particles_new/pfx_prefabs/SpreadableExplode"};
    }
    void UpdateSortOrder(const Ref<Slot>& slot) override;

private:
    std::string TemplatePath() const override { return AssetPaths("Prefab"); }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ref<Animator> FindAnimator() const;

    Ref<MeshRenderer> _leftFill;
    Ref<MeshRenderer> _rightFill;
    std::vector<Ref<MeshRenderer>> _renderers;
    bool _broken = false;
};

} // namespace velmora
