#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A block that is cleared colour by colour.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyMulticolorBreakable : public TilePropertyBase {
public:
    TilePropertyMulticolorBreakable() : TilePropertyBase(TilePropertyType::MulticolorBreakable) {}

    bool HasColor(TileColor) const { return false; }
    void SetTargetColor(TileColor) {}
};

} // namespace velmora
