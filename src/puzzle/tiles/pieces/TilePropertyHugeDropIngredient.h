#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// One quarter of a 2 x 2 ingredient. The four move and are collected together; the anchor, the top left one, shows
/// the picture and counts for the goal.
class TilePropertyHugeDropIngredient : public TilePropertyWithMessage<TilePropertyHugeDropIngredientMessage> {
public:
    TilePropertyHugeDropIngredient() : TilePropertyWithMessage(TilePropertyType::HugeDropIngredient) {}

    static std::string IngredientImage();

    /// Adds the slots of all four quarters that are still on the board to the match, and lets each be removed.
    void AddAllSlotsToRemovingMatch(const Ref<Slot>& mySlot, const Ptr<Match>& removingMatch);
    bool IsAnchor() const { return message->position == 0; }
    bool IsLeftBottom() const { return message->position == 2; }
    bool IsRightBottom() const { return message->position == 3; }

    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    void SetupView(const Ptr<Tile>& parent, const Ptr<ITileProperty>& previousProperty) override;
    void UpdateSortOrder(const Ref<Slot>& slot) override;
    std::vector<std::string> RemovalParticles() const override;
    bool UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override { return true; }
    bool CanBeRemoved() const override { return _canBeRemoved; }

    bool AffectedBySpecialTileType(SpecialTileType) const override { return false; }
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return false; }
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return false; }
    bool AffectUnderlyingSlotOnMatch() const override { return false; }
    int Hitpoints() const override { return 0; }

private:
    std::string TemplatePath() const override;
    std::string ViewRootName() const override { return "Huge Drop Ingredient"; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;

    bool _canBeRemoved = false;
    Ref<MeshRenderer> _renderer;
};

} // namespace velmora
