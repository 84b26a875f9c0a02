#pragma once

#include "messages/puzzle/TileMessage.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A mystery box, coloured or not, that opens when it is hit and is then replaced by another tile. In the rulesets
/// with lists, the box names the tiles it may become.
class TilePropertyQuestionBox : public TilePropertyWithMessage<TilePropertyQuestionBoxMessage> {
public:
    TilePropertyQuestionBox() : TilePropertyWithMessage(TilePropertyType::QuestionBox) {}

    static std::string IngredientImage();

    TileColor Color() const { return message->color; }
    const std::vector<Ptr<TileMessage>>& Tiles() const { return message->tiles; }
    bool IsOpening() const { return _opening; }
    /// The box has been replaced, and the next pass takes it away.
    void MarkForRemoval();

    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    void UpdateSortOrder(const Ref<Slot>& slot) override;
    void DestroyView(bool shouldScore, bool isRecipe) override;
    std::vector<std::string> RemovalParticles() const override;
    bool UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override { _opening = true; }
    bool CanBeRemoved() const override { return _removed; }

    TileColor GetColor() const override { return Color(); }
    void SetColorWithDelay(const Ref<TileBehaviour>& t, TileColor color, float delay) override;

    bool CanBeSwapped() const override { return true; }
    bool CanMatchWith(const Ptr<Tile>& t) const override;
    bool AffectedBySpecialTileType(SpecialTileType type) const override;
    bool AffectedBySpecialSwapType(SpecialSwapType type) const override;
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override;
    bool CanBeStackedWithSlotProperty(SlotPropertyType) const override;
    bool AffectedByBurrow() const override { return true; }
    bool AffectedBySpreadable() const override;
    bool AffectedByColorChanger() const override { return Color() != TileColor::None; }

private:
    std::string TemplatePath() const override;
    std::string ViewRootName() const override { return {}; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;

    bool _opening = false;
    bool _removed = false;
};

} // namespace velmora
