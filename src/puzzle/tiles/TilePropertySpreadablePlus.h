#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A spreading obstacle with layers.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertySpreadablePlus : public TilePropertyWithMessage<TilePropertySpreadablePlusMessage> {
public:
    TilePropertySpreadablePlus() : TilePropertyWithMessage(TilePropertyType::SpreadablePlus) {}

    void UpdateBorders(const Ptr<Tile>&, bool /*updateNeighbors*/) {}
    void SkipAnimation() {}
    int Layers() const { return message->layer; }
};

} // namespace velmora
