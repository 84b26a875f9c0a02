#pragma once

#include "puzzle/slots/SlotProperty.h"
#include "puzzle/specials/SpecialTile.h"

namespace velmora {


/// A power-up that lies on the cell and fires when a tile is matched there.
class SlotPropertySpecial : public SlotPropertyWithMessage<SlotPropertySpecialMessage> {
    DESCRIBED(SlotPropertySpecial, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::Special; }
    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override;
    bool UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) override;
    bool ShouldBeRemoved() const override { return toBeDestroyed; }
    /// Called by the effect when it fires. A power-up that waits to take this one's place is laid down first.
    void MarkRemovable();
    /// Lays a new power-up on the descriptor's cell, with its creation clip and sound.
    static void Create(const Ptr<SpecialTileDescriptor>& descriptor);

    /// Takes this one's place once it has fired.
    Ptr<SpecialTileDescriptor> ReplacementDescriptorAfterApply;
    /// Absent for a type without an effect.
    Ptr<SpecialTile> specialTile;
    bool toBeDestroyed = false;
};

} // namespace velmora
