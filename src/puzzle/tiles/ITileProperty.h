#pragma once

#include "engine/core/Math.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Animator;

/// The kind of a tile: how it looks, moves, matches and takes damage. The answers given here hold for every kind that
/// does not override them. A kind never holds its tile; it is handed the tile where it needs it.
///
/// A kind derives from TilePropertyBase or TilePropertyWithMessage, and names itself with REGISTER_TILE_KIND.
class ITileProperty : public Object {
public:
    TilePropertyType Type() const { return _type; }

    /// Called once, after construction, with the kind's own settings or none.
    virtual void SetupWithMessage(const Ptr<ProtobufMessage>&) {}
    /// All of the kind's state that a save keeps.
    virtual Ptr<ProtobufMessage> MessageCopy() const { return nullptr; }
    /// The goal item that the tile counts as, or none.
    virtual Ptr<RecipeItemMessage> RecipeItem() = 0;

    virtual Ref<GameObject> ViewObject() const = 0;
    /// Builds the view under the tile's behaviour. The previous kind's view goes once the new one has loaded.
    virtual void SetupView(const Ptr<Tile>& parent, const Ptr<ITileProperty>& previousProperty) = 0;
    /// `shouldScore` is true only when the tile leaves the board through play.
    virtual void DestroyView(bool shouldScore, bool isRecipe) = 0;
    virtual void OnFadeInComplete() {}
    virtual void UpdateSortOrder(const Ref<Slot>&) {}
    virtual Ref<Animator> HintAnimator() const = 0;
    /// The effects played at the slot when the tile is removed.
    virtual std::vector<std::string> RemovalParticles() const { return {}; }

    /// One hit. The state changes at once and the look after `delay`. True counts against the pass's damage cap.
    virtual bool UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float delay) = 0;
    virtual void UpdateWithAdjacentMatch(const Ptr<Tile>&, const Ptr<Match>&, float /*delay*/) {}
    /// Asked after every hit.
    virtual bool CanBeRemoved() const { return true; }
    /// The hits still needed.
    virtual int Hitpoints() const { return 1; }

    /// The kind's own colour. Tile::GetColor decides whether it counts for matching.
    virtual TileColor GetColor() const { return TileColor::None; }
    /// Logs an error for a kind that cannot be recoloured.
    virtual void SetColorWithDelay(const Ref<TileBehaviour>& t, TileColor color, float delay);
    virtual int Tickets() const { return 0; }
    virtual void SetTickets(int) {}

    virtual bool CanFall() const { return true; }
    virtual bool CanBeSwapped() const { return false; }
    virtual bool CanMatchWith(const Ptr<Tile>&) const { return false; }
    virtual bool Reshufflable() const { return false; }
    virtual bool AffectedBySpecialTileType(SpecialTileType type) const {
        return type != SpecialTileType::TypeDestroyer;
    }
    virtual bool AffectedBySpecialSwapType(SpecialSwapType type) const {
        return type != SpecialSwapType::TypeDestroyer;
    }
    /// By a match in that neighbouring slot or, with no slot, by neighbouring matches at all.
    virtual bool AffectedByAdjacentMatch(const Ref<Slot>&) const { return true; }
    virtual bool CanBeStackedWithSlotProperty(SlotPropertyType) const { return false; }
    virtual bool AffectedByPinata() const { return false; }
    virtual bool AffectedByBurrow() const { return false; }
    virtual bool AffectedBySplitter() const { return false; }
    virtual bool AffectedBySpreadable() const { return false; }
    virtual bool AffectedByColorChanger() const { return false; }
    virtual bool PrioritizedByFirework() const { return false; }
    /// Whether a hit on the tile also reaches the slot properties under it.
    virtual bool AffectUnderlyingSlotOnMatch() const { return true; }
    /// Whether a delayed blast from a tile of that kind may hit this one.
    virtual bool CanBeDamagedBy(const Ptr<ITileProperty>&) const { return true; }
    virtual Vec3 GetRocketTargetOffset() const { return {}; }

protected:
    explicit ITileProperty(TilePropertyType type) : _type(type) {}

private:
    TilePropertyType _type;
};

} // namespace velmora
