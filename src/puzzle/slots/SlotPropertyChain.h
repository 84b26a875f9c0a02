#pragma once

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// A chain that puts its cell out of play until the locks of all its regions are open.
// TODO(obstacles): the look and the removal effect.
class SlotPropertyChain : public SlotPropertyCover<SlotPropertyChainMessage> {
    DESCRIBED(SlotPropertyChain, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::Chain; }
    std::span<const SlotPropertyType> BlockedSlotPropertyTypes() const override;
    bool ShouldBeRemoved() const override { return message->regions.empty(); }
    bool TileCanBeUpdatedWithMatch(const Ref<Slot>& slot, const Ptr<Match>&) const override {
        return HoldsRemovableHugeBreakable(slot);
    }
    bool TileAffectedBySpecialSwapType(SpecialSwapType) const override { return false; }
    bool TileAffectedBySpecialTileType(SpecialTileType) const override { return false; }
    bool PrioritizedForFirework() const override { return false; }

    void UpdateDirections(const PuzzleBoard::ChainsByRegion& /*chains*/) {}

    /// The cell, set when the board registers the chain.
    int x = 0;
    int y = 0;
};

} // namespace velmora
