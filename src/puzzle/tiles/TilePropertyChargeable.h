#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A block that leaves once all of its kind are charged.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyChargeable : public TilePropertyWithMessage<TilePropertyChargeableMessage> {
public:
    TilePropertyChargeable() : TilePropertyWithMessage(TilePropertyType::Chargeable) {}

    void UpdateConnectors(const Ref<Slot>&) {}
    bool FullyCharged() const { return false; }
    void DisableCharge() { message->charge = -1; }
};

} // namespace velmora
