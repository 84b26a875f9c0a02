/*
 * Declares two tile properties that answer the board's questions in nearly opposite ways. The
 * wrapped piece can be swapped, reshuffled, matched and hit by special tiles, while the
 * placeholder refuses matches, specials and removal. Neither class adds a field: the wrapped piece
 * keeps its colour and tickets in its message, so a message must be set before those are read, and
 * the placeholder has no state of its own.
 */
#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A wrapped piece of one colour. It matches only with wrapped pieces of its colour, and such a match makes a wrapped
/// special in the rulesets that have one.
class TilePropertyWrapped : public TilePropertyWithMessage<TilePropertyWrappedMessage> {
public:
    TilePropertyWrapped() : TilePropertyWithMessage(TilePropertyType::Wrapped) {}

    static std::string IngredientImage();
    static std::string MaterialPath(TileColor color);

    TileColor Color() const { return message->color; }

    bool UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override { return true; }
    TileColor GetColor() const override { return Color(); }
    int Tickets() const override { return message->tickets; }
    // Written to the message, so Tickets() returns the new count at once.
    void SetTickets(int tickets) override { message->tickets = tickets; }

    bool CanBeSwapped() const override { return true; }
    // Needs a tile, as the check reads its type without testing for null.
    bool CanMatchWith(const Ptr<Tile>& t) const override;
    bool Reshufflable() const override { return true; }
    bool AffectedBySpecialTileType(SpecialTileType) const override { return true; }
    // Unlike special tiles, special swaps pass it by.
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return false; }
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return false; }
    bool CanBeStackedWithSlotProperty(SlotPropertyType) const override { return true; }
    bool AffectedBySpreadable() const override { return true; }
    bool PrioritizedByFirework() const override;

private:
    std::string TemplatePath() const override { return "puzzle/tiles/wrapped/wrapped"; }
    std::string ViewRootName() const override { return {}; }
    void OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) override;
};

/// An inert filler that only falls.
class TilePropertyPlaceholder : public TilePropertyBase {
public:
    TilePropertyPlaceholder() : TilePropertyBase(TilePropertyType::Placeholder) {}

    /// An empty root: there is nothing to show.
    void SetupView(const Ptr<Tile>& parent, const Ptr<ITileProperty>& previousProperty) override;

    // Refuses the match, and CanBeRemoved below stays false whatever happens, so no hit can clear
    // it through this class.
    bool UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override { return false; }
    bool CanBeRemoved() const override { return false; }
    bool AffectedBySpecialTileType(SpecialTileType) const override { return false; }
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return false; }
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return false; }
    bool AffectUnderlyingSlotOnMatch() const override { return false; }
    int Hitpoints() const override { return 0; }

private:
    std::string ViewRootName() const override { return "Placeholder"; }
    // With no recipe item it has nothing to count towards a goal.
    Ptr<RecipeItemMessage> MakeRecipeItem() const override { return nullptr; }
};

} // namespace velmora
