#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// A tray that takes one tile of its colour from the cell above.
// TODO(obstacles): damage, removal, the goal item and the look.
class SlotPropertyTray : public SlotPropertyCover<SlotPropertyTrayMessage> {
    DESCRIBED(SlotPropertyTray, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::Tray; }
    int Hitpoints() const override { return 1; }
    bool TileAffectsAdjacentMatch(const Ref<Slot>&) const override { return true; }

    TileColor GetColor() const { return message->color; }
    void SetColor(TileColor color) { message->color = color; }
    bool CanContainTile(const Ptr<Tile>& tile) const;
};

} // namespace velmora
