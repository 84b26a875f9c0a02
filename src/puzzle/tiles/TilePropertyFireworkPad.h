#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A pad that launches a firework once the controls are on.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyFireworkPad : public TilePropertyBase {
public:
    TilePropertyFireworkPad() : TilePropertyBase(TilePropertyType::FireworkPad) {}

    bool IsReady() const { return false; }
    void Fire() {}
    void Reset() {}
};

} // namespace velmora
