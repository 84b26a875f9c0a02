#pragma once

#include "puzzle/slots/SlotProperty.h"
#include "puzzle/specials/SpecialTile.h"

namespace velmora {

/// A power-up that lies on the cell and fires when a tile is matched there.
// TODO(obstacles): the effect object (SpecialSlot::Create), the look and Create.
class SlotPropertySpecial : public SlotPropertyWithMessage<SlotPropertySpecialMessage> {
    DESCRIBED(SlotPropertySpecial, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::Special; }
    bool ShouldBeRemoved() const override { return _removable; }
    void MarkRemovable() { _removable = true; }

    static void Create(const Ptr<SpecialTileDescriptor>&) {}

    /// Takes this one's place once it has fired.
    Ptr<SpecialTileDescriptor> ReplacementDescriptorAfterApply;
    /// Absent for a type without an effect.
    Ptr<SpecialTile> specialTile;

private:
    bool _removable = false;
};

} // namespace velmora
