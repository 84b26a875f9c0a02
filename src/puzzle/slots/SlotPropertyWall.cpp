#include "puzzle/slots/SlotPropertyWall.h"

#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"

namespace velmora {

namespace {

NeighborWall WallOf(const Ref<Slot>& neighbor, SlotPropertyType type) {
    if (!neighbor || !neighbor->HasProperty(type)) {
        return {};
    }
    return {neighbor, neighbor->Property<SlotPropertyWall>(type)};
}

} // namespace

NeighborWall SlotPropertyWall::LeftNeighborWithWall(const Ref<Slot>& slot) {
    return WallOf(slot->SlotLeft, SlotPropertyType::WallRight);
}

NeighborWall SlotPropertyWall::BelowNeighborWithWall(const Ref<Slot>& slot) {
    return WallOf(slot->SlotBelow, SlotPropertyType::WallTop);
}

bool SlotPropertyWall::TileCanBeUpdatedWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) const {
    return !BlockedByWall(slot, match->activatingSpecial);
}

bool SlotPropertyWall::PrioritizedForFirework() const {
    return PuzzleConfig::IsArctic() && Hitpoints() > 0;
}

DESCRIBE(SlotPropertyWall) {}

} // namespace velmora
