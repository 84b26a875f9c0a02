#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// One quarter of a 2 x 2 bomb that clears the whole board.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyBoardBomb : public TilePropertyWithMessage<TilePropertyBoardBombMessage> {
public:
    TilePropertyBoardBomb() : TilePropertyWithMessage(TilePropertyType::BoardBomb) {}

    void UpdateAnchor(const Ref<Slot>& /*mySlot*/) {}
};

} // namespace velmora
