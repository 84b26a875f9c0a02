#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A switch that arms the firework pads.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyControl : public TilePropertyWithMessage<TilePropertyControlMessage> {
public:
    TilePropertyControl() : TilePropertyWithMessage(TilePropertyType::Control) {}

    bool IsOn() const { return message->state >= 1; }
    void Reset() { message->state = 0; }
};

} // namespace velmora
