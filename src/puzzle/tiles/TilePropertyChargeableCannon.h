#pragma once

#include "puzzle/board/FlyingTileToken.h"
#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A cannon that fires once enough tiles of its colour have been collected.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyChargeableCannon : public TilePropertyWithMessage<TilePropertyChargeableCannonMessage> {
public:
    TilePropertyChargeableCannon() : TilePropertyWithMessage(TilePropertyType::ChargeableCannon) {}

    TileColor GetColor() const override { return message->color; }
    void SetSlot(const Ref<Slot>&) {}
    bool IsChargeable() const { return false; }
    FlyingTileToken DecrementCount(int /*delta*/) { return {}; }
    void TileLanded(FlyingTileToken) {}
};

} // namespace velmora
