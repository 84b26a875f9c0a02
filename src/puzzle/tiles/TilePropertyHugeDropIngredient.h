#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// One quarter of a 2 x 2 ingredient.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyHugeDropIngredient : public TilePropertyWithMessage<TilePropertyHugeDropIngredientMessage> {
public:
    TilePropertyHugeDropIngredient() : TilePropertyWithMessage(TilePropertyType::HugeDropIngredient) {}

    void AddAllSlotsToRemovingMatch(const Ref<Slot>& /*mySlot*/, const Ptr<Match>& /*removingMatch*/) {}
    bool IsLeftBottom() const { return message->position == 2; }
    bool IsRightBottom() const { return message->position == 3; }
};

} // namespace velmora
