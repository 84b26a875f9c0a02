#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// A piece that takes the colour of a match beside it.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyCopycat : public TilePropertyBase {
public:
    TilePropertyCopycat() : TilePropertyBase(TilePropertyType::Copycat) {}

    bool toBeReplaced = false;
    TileColor replacementColor = TileColor::None;
};

} // namespace velmora
