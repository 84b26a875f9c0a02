#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// A trap that holds the tile, which can still match.
// TODO(obstacles): damage, removal, the goal item, TileCanBeUpdatedWithMatch and the look (OnViewPlaced).
class SlotPropertyTrapped : public SlotPropertyCover<SlotPropertyTrappedMessage> {
    DESCRIBED(SlotPropertyTrapped, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::Trapped; }
    int Hitpoints() const override { return message->count; }
    bool CanMatch() const override { return true; }
    bool CanBeTargetedByBurrow() const override { return true; }
    bool CanBeTargetedBySpreadable() const override;

    void UpdateSortOrder(const Ref<Slot>&) {}
};

} // namespace velmora
