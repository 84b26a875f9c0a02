#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// An obstacle that grows in every move in which none of it is removed.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertySpreadable : public TilePropertyWithMessage<TilePropertySpreadableMessage> {
public:
    TilePropertySpreadable() : TilePropertyWithMessage(TilePropertyType::Spreadable) {}

    void UpdateBorders(const Ptr<Tile>&, bool /*updateNeighbors*/) {}
    void SkipAnimation() {}
};

} // namespace velmora
