#pragma once

#include "engine/scene/Component.h"
#include "messages/puzzle/MessageHelpers.h"
#include "messages/puzzle/SlotPropertiesMessage.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// A modifier of one cell, such as glass, a wall or a chain, on an object of its own under the slot's. It answers for
/// itself and for the tile that it covers. The answers given here are those of a property that hinders nothing.
class SlotProperty : public Component {
    DESCRIBED(SlotProperty, Component)

public:
    virtual SlotPropertyType PropertyType() const = 0;
    /// The goal item that the property stands for, or none.
    virtual Ptr<RecipeItemMessage> RecipeItem() { return nullptr; }
    /// The other kinds in the slot that this one shields from specials.
    virtual std::span<const SlotPropertyType> BlockedSlotPropertyTypes() const { return {}; }

    virtual void SetupWithMessage(const Ptr<ProtobufMessage>&) {}
    virtual Ptr<ProtobufMessage> MessageCopy() const { return nullptr; }
    /// Called by the factory once the property is set up and has its template.
    virtual void OnViewPlaced() {}
    virtual void PlayRemovalParticles(const Ref<GameObject>& /*parent*/) {}
    virtual void DestroyView(bool isRecipe);

    /// One hit. True counts against the pass's damage cap.
    virtual bool UpdateWithMatch(const Ref<Slot>&, const Ptr<Match>&) { return false; }
    virtual bool ShouldBeRemoved() const { return false; }
    /// The hits still needed.
    virtual int Hitpoints() const { return 0; }

    /// Whether a match of this slot's tile may hit that neighbour.
    virtual bool TileAffectsAdjacentMatch(const Ref<Slot>& /*adjacentMatchSlot*/) const { return true; }
    virtual bool TileAffectedByAdjacentMatch() const { return true; }
    /// One refusal spares everything in the slot.
    virtual bool TileAffectedBySpecialSwapType(SpecialSwapType) const { return true; }
    virtual bool TileAffectedBySpecialTileType(SpecialTileType) const { return true; }
    /// Whether the match reaches the tile, and not only the properties.
    virtual bool TileCanBeUpdatedWithMatch(const Ref<Slot>&, const Ptr<Match>&) const { return true; }
    virtual bool TileCanFall(const Ptr<Tile>&) const { return true; }
    virtual bool CanSwap() const { return true; }
    virtual bool CanMatch() const { return true; }
    virtual bool TileReshufflable() const { return true; }
    virtual bool CanBeTargetedByPinata() const { return true; }
    virtual bool CanBeTargetedByBurrow() const { return true; }
    virtual bool CanBeTargetedBySplitter() const { return true; }
    virtual bool CanBeTargetedBySpreadable() const { return true; }
    virtual bool PrioritizedForFirework() const { return false; }

    /// Whether a wall on the slot stops the special before it reaches the slot's contents. Only Icecream walls do.
    static bool BlockedByWall(const Ref<Slot>& slot, const Ptr<SpecialTileActivation>& activatingSpecial);

protected:
    /// A cover gives way to such a tile, so that the whole block can leave.
    static bool HoldsRemovableHugeBreakable(const Ref<Slot>& slot);
    /// The hammer boost breaks a cover in one go, but for Arctic, where it takes one layer like any hit.
    static bool BreaksAtOnceForHammer(const Ptr<Match>& match);
};

/// A kind whose saved state is its private copy of its settings.
template <class Message>
class SlotPropertyWithMessage : public SlotProperty {
public:
    Ptr<Message> message = New<Message>();

    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override { message = SettingsCopy<Message>(msg); }
    Ptr<ProtobufMessage> MessageCopy() const override { return CopyOf(message); }
};

/// A kind that lies over the tile and holds it in place.
template <class Message>
class SlotPropertyCover : public SlotPropertyWithMessage<Message> {
public:
    bool TileAffectsAdjacentMatch(const Ref<Slot>&) const override { return false; }
    bool TileAffectedByAdjacentMatch() const override { return false; }
    bool TileCanBeUpdatedWithMatch(const Ref<Slot>&, const Ptr<Match>&) const override { return false; }
    bool TileCanFall(const Ptr<Tile>&) const override { return false; }
    bool CanSwap() const override { return false; }
    bool CanMatch() const override { return false; }
    bool TileReshufflable() const override { return false; }
    bool CanBeTargetedByPinata() const override { return false; }
    bool CanBeTargetedByBurrow() const override { return false; }
    bool CanBeTargetedBySplitter() const override { return false; }
    bool CanBeTargetedBySpreadable() const override { return false; }
    bool PrioritizedForFirework() const override { return true; }
};

} // namespace velmora
