#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

class SlotPropertyWall;

/// Both are absent where there is no wall.
struct NeighborWall {
    Ref<Slot> slot;
    Ref<SlotPropertyWall> wall;
};

/// A wall on the right or top edge of its cell.
// TODO(obstacles): damage, removal, the goal item and the look (OnViewPlaced).
class SlotPropertyWall : public SlotPropertyWithMessage<SlotPropertyWallMessage> {
    DESCRIBED(SlotPropertyWall, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return message->type; }
    int Hitpoints() const override { return message->permanent ? 0 : message->count; }
    bool TileCanBeUpdatedWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) const override;
    bool PrioritizedForFirework() const override;

    bool IsWallTop() const { return message->type == SlotPropertyType::WallTop; }
    bool IsWallRight() const { return message->type == SlotPropertyType::WallRight; }

    /// The walls on the slot's left and bottom edges, which belong to its neighbours.
    static NeighborWall LeftNeighborWithWall(const Ref<Slot>& slot);
    static NeighborWall BelowNeighborWithWall(const Ref<Slot>& slot);
};

} // namespace velmora
