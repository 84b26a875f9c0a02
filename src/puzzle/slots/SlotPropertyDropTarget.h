#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// The cell at which ingredients are collected.
class SlotPropertyDropTarget : public SlotProperty {
    DESCRIBED(SlotPropertyDropTarget, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::DropTarget; }
    bool TileCanFall(const Ptr<Tile>& tile) const override;

    /// In Collapse rulesets the target shows only while an ingredient is on its way down the column.
    void UpdateForCollapse(const Ref<Slot>& targetSlot);
};

} // namespace velmora
