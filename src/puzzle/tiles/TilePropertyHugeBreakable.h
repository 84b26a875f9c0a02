#pragma once

#include "puzzle/tiles/TilePropertyBase.h"

namespace velmora {

/// One quarter of a 2 x 2 block that takes many hits.
// TODO(obstacles): all but the members that the board calls, and REGISTER_TILE_KIND.
class TilePropertyHugeBreakable : public TilePropertyWithMessage<TilePropertyHugeBreakableMessage> {
public:
    TilePropertyHugeBreakable() : TilePropertyWithMessage(TilePropertyType::HugeBreakable) {}

    void UpdateAnchor(const Ref<Slot>& /*mySlot*/) {}
    void AddAllSlotsToRemovingMatch(const Ref<Slot>& /*mySlot*/, const Ptr<Match>& /*removingMatch*/) {}
    int Count() const { return message->count; }
    bool IsAnchor() const { return message->position == 0; }
};

} // namespace velmora
