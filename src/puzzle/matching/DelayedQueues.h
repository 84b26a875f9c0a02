#pragma once

#include "puzzle/board/AffectedProperties.h"
#include "puzzle/matching/TimestampSortedQueue.h"

namespace velmora {

/// A hit that was decided and lands later.
struct DelayedDamageSlot {
    Ref<Slot> slot;
    /// The tile that causes the hit, if any. It need not be on the board.
    Ptr<Tile> DamageSource;
    SpecialTileType DamageType = SpecialTileType::None;
    float Timestamp = 0;
    /// When present, nothing else in the slot may be hit.
    std::optional<AffectedProperties> LimitedAffectedProperties = std::nullopt;

    const Ref<Slot>& Wrapped() const { return slot; }
    bool CanSourceDamageSlot() const;
};

/// A tile that is matched later, wherever it then stands.
struct DelayedMatchTile {
    Ptr<Tile> tile;
    float Timestamp = 0;
    Ptr<SpecialTileDescriptor> SpecialToCreate = nullptr;
    SpecialTileType ActivatingSpecialType = SpecialTileType::None;

    const Ptr<Tile>& Wrapped() const { return tile; }
    /// Absent once the tile has left the board.
    Ref<Slot> GetSlot() const;
};

class DelayedDamageSlotList : public TimestampSortedQueue<DelayedDamageSlot> {
public:
    SlotList Slots() const { return WrappedValues(); }
};

class DelayedMatchTileList : public TimestampSortedQueue<DelayedMatchTile> {
public:
    void RemoveTile(const Ptr<Tile>& tile) { RemoveWrapped(tile); }
};

} // namespace velmora
