#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A ladybird of one colour that matches like a piece of its colour and climbs a row after every move.
class TilePropertySpider : public TilePropertyWithMessage<TilePropertySpiderMessage> {
public:
    static constexpr const char* IngredientImagePath = "puzzle/tiles/spider/spider_generic_ui.png";
    static constexpr const char* kPrefab = "puzzle/tiles/spider/spider";

    TilePropertySpider() : TilePropertyWithMessage(TilePropertyType::Spider) {}

    static std::string IngredientImage() { return IngredientImagePath; }
    /// Whether it may climb from the one slot into the other.
    static bool CanMoveFromTo(const Ref<Slot>& fromSlot, const Ref<Slot>& toSlot);

    TileColor GetColor() const override { return message->color; }
    void SetColorWithDelay(const Ref<TileBehaviour>& t, TileColor color, float delay) override;
    void DestroyView(bool shouldScore, bool isRecipe) override;
    bool UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override { return true; }
    bool CanBeSwapped() const override { return true; }
    bool CanMatchWith(const Ptr<Tile>& t) const override;
    bool AffectedBySpecialTileType(SpecialTileType) const override { return true; }
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return true; }
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return false; }
    bool AffectedByColorChanger() const override { return true; }
    bool PrioritizedByFirework() const override { return true; }
    std::vector<std::string> RemovalParticles() const override;

private:
    std::string TemplatePath() const override { return kPrefab; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
};

} // namespace velmora
