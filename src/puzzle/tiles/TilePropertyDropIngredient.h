#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// An item to bring down to a drop target.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyDropIngredient : public TilePropertyWithMessage<TilePropertyDropIngredientMessage> {
public:
    TilePropertyDropIngredient() : TilePropertyWithMessage(TilePropertyType::DropIngredient) {}

    DropIngredientType IngredientType() const { return message->type; }
};

} // namespace velmora
