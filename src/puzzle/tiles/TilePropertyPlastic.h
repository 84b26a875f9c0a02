#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A layered blocker.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyPlastic : public TilePropertyWithMessage<TilePropertyPlasticMessage> {
public:
    TilePropertyPlastic() : TilePropertyWithMessage(TilePropertyType::Plastic) {}

    bool CollectFragments() const { return false; }
};

} // namespace velmora
