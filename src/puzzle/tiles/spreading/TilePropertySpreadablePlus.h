#pragma once

#include "puzzle/tiles/TilePropertyBase.h"
#include "puzzle/tiles/spreading/ITilePropertySpreadable.h"

namespace velmora {

class SpreadablePlusHelperBehaviour;

/// Thick moss, one or two layers deep. Each hit takes a layer; every move it thickens one thin patch and creeps onto a
/// neighbouring cell, unless some of it was cleared.
class TilePropertySpreadablePlus : public TilePropertyWithMessage<TilePropertySpreadablePlusMessage>,
                                   public ITilePropertySpreadable {
public:
    static constexpr const char* kPrefab = "puzzle/tiles/spreadable_plus/spreadable_plus";
    static constexpr int kMaxLayers = 2;

    TilePropertySpreadablePlus() : TilePropertyWithMessage(TilePropertyType::SpreadablePlus) {}

    static std::string IngredientImage();

    int Layers() const { return message->layer; }
    int SpreadablePlusCurrentLayer() const { return message->layer; }
    void UpdateBorders(const Ptr<Tile>& tile, bool updateNeighbors) {
        UpdateSpreadableBorders(*this, tile, updateNeighbors);
    }
    void SkipAnimation();
    void DecrementLayer(const Ref<Component>& caller, float delay);
    void IncrementLayer();
    void SetLeftFillActive(bool active) override;
    void SetRightFillActive(bool active) override;

    void DestroyView(bool shouldScore, bool isRecipe) override;
    void OnFadeInComplete() override { SkipAnimation(); }
    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    bool CanBeRemoved() const override { return message->layer == 0; }
    int Hitpoints() const override { return kMaxLayers; }
    bool CanFall() const override { return false; }
    bool PrioritizedByFirework() const override { return true; }
    std::vector<std::string> RemovalParticles() const override {
        return {"puzzle/particles_new/pfx_prefabs/SpreadablePlus1Explode"};
    }

private:
    std::string TemplatePath() const override { return kPrefab; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;
    void ShowLayers();

    Ref<SpreadablePlusHelperBehaviour> _helper;
};

} // namespace velmora
