#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A block that mends itself unless it is hit again in time.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyRepairingBreakable : public TilePropertyWithMessage<TilePropertyRepairingBreakableMessage> {
public:
    TilePropertyRepairingBreakable() : TilePropertyWithMessage(TilePropertyType::RepairingBreakable) {}

    bool IsDamaged() const { return message->state == 1; }
    bool IsUndamaged() const { return message->state == 0; }
    void RepairTile() {}
};

} // namespace velmora
