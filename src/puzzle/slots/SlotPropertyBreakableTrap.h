#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// A cover over the tile that neighbouring matches wear away.
// TODO(obstacles): damage, removal, the goal item, TileAffectedBySpecialSwapType and the look.
class SlotPropertyBreakableTrap : public SlotPropertyCover<SlotPropertyBreakableTrapMessage> {
    DESCRIBED(SlotPropertyBreakableTrap, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::BreakableTrap; }
    std::span<const SlotPropertyType> BlockedSlotPropertyTypes() const override;
    int Hitpoints() const override { return message->count; }
    bool TileAffectedByAdjacentMatch() const override { return true; }
    bool TileAffectedBySpecialTileType(SpecialTileType type) const override;
    bool TileCanBeUpdatedWithMatch(const Ref<Slot>& slot, const Ptr<Match>&) const override {
        return HoldsRemovableHugeBreakable(slot);
    }
    bool CanMatch() const override;

    int Layers() const { return message->count; }
    void UpdateMaterialForCount(const Ref<Slot>&) {}
};

} // namespace velmora
