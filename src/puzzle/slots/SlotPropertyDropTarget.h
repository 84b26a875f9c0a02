#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// The cell at which ingredients are collected.
// TODO(obstacles): UpdateForCollapse.
class SlotPropertyDropTarget : public SlotProperty {
    DESCRIBED(SlotPropertyDropTarget, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::DropTarget; }
    bool TileCanFall(const Ptr<Tile>& tile) const override;

    void UpdateForCollapse(const Ref<Slot>& /*targetSlot*/) {}
};

} // namespace velmora
