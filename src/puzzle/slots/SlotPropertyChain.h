#pragma once

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/slots/SlotProperty.h"

namespace velmora {

class WorldText;

/// A garden chain that puts its cell out of play until the locks of all its regions are open. Neighbouring cells of
/// the same regions share one border, so that a chained area reads as one.
class SlotPropertyChain : public SlotPropertyCover<SlotPropertyChainMessage> {
    DESCRIBED(SlotPropertyChain, SlotProperty)

public:
    static constexpr const char* AssetPathRoot = "puzzle/slots/lock_and_chain/";

    SlotPropertyType PropertyType() const override { return SlotPropertyType::Chain; }
    std::span<const SlotPropertyType> BlockedSlotPropertyTypes() const override;
    void PlayRemovalParticles(const Ref<GameObject>& parent) override;
    bool ShouldBeRemoved() const override { return message->regions.empty(); }
    bool TileCanBeUpdatedWithMatch(const Ref<Slot>& slot, const Ptr<Match>&) const override {
        return HoldsRemovableHugeBreakable(slot);
    }
    bool TileAffectedBySpecialSwapType(SpecialSwapType) const override { return false; }
    bool TileAffectedBySpecialTileType(SpecialTileType) const override { return false; }
    bool PrioritizedForFirework() const override { return false; }

    /// Rebuilds the border from the chains of the board's regions.
    void UpdateDirections(const PuzzleBoard::ChainsByRegion& chains);
    /// Whether the neighbour belongs to every region of this chain, so that the two join.
    bool AdjacentChainContainsRegions(const SlotPropertyChain& adjacentChain) const;
    /// Sorts the regions and writes them on the region label.
    void UpdateRegions();

    /// The cell, set when the board registers the chain.
    int x = 0;
    int y = 0;

private:
    Ref<GameObject>& EdgePiece(ChainDirection side);

    Ref<GameObject> _topChain;
    Ref<GameObject> _rightChain;
    Ref<GameObject> _leftChain;
    Ref<GameObject> _bottomChain;
    Ref<WorldText> _regionText;
};

} // namespace velmora
