#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A block with layers, which matches beside it wear away.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyBreakable : public TilePropertyWithMessage<TilePropertyBreakableMessage> {
public:
    TilePropertyBreakable() : TilePropertyWithMessage(TilePropertyType::Breakable) {}

    int Count() const { return message->count; }
};

} // namespace velmora
