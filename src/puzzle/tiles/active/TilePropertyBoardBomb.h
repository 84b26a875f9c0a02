#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

class BoardBombHelper;

/// One quarter of a 2 x 2 bomb that clears the whole board. Each quarter is hit once; the top-left one, the anchor,
/// keeps the count and draws all four.
class TilePropertyBoardBomb : public TilePropertyWithMessage<TilePropertyBoardBombMessage> {
public:
    static constexpr int kPieces = 4;

    TilePropertyBoardBomb() : TilePropertyWithMessage(TilePropertyType::BoardBomb) {}

    static std::string AssetPaths(std::string_view key);
    static std::string IngredientImage() { return AssetPaths("IngredientImage"); }

    bool IsAnchor() const { return message->position == 0; }
    /// Links the piece to the anchor, up and left of it on the board.
    void UpdateAnchor(const Ref<Slot>& mySlot);
    void DamagePosition(int position);
    bool IsPositionDamaged(int position) const;
    bool IsFullyDamaged() const;
    /// Once, when all four pieces are hit: queues a match over the whole board and plays the blast.
    void ExplodeIfFullyDamaged(const Ref<Slot>& slot);

    void SetupView(const Ptr<Tile>& parent, const Ptr<ITileProperty>& previousProperty) override;
    bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override;
    void UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) override {
        UpdateWithMatch(t, match, delay);
    }
    bool CanBeRemoved() const override;
    int Hitpoints() const override { return IsUndamaged() ? 1 : 0; }
    bool CanFall() const override { return false; }
    bool AffectedBySpecialTileType(SpecialTileType type) const override;
    bool AffectedBySpecialSwapType(SpecialSwapType type) const override;
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return IsUndamaged(); }
    bool PrioritizedByFirework() const override { return IsUndamaged(); }
    bool AffectUnderlyingSlotOnMatch() const override { return false; }

private:
    std::string TemplatePath() const override;
    std::string ViewRootName() const override { return "BoardBomb"; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
    Ptr<RecipeItemMessage> MakeRecipeItem() const override;

    /// False while no anchor is linked.
    bool IsUndamaged() const;
    Ptr<TilePropertyBoardBomb> Anchor() const { return Ptr<TilePropertyBoardBomb>(_anchor); }

    Ref<TilePropertyBoardBomb> _anchor;
    std::array<bool, kPieces> _positionDamaged{};
    bool _hasExploded = false;
    Ref<BoardBombHelper> _helper;
};

} // namespace velmora
