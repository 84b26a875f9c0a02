/*
 * Turns a blast into entries in the level's DelayedDamageSlots, each with its own time, source
 * tile and special type.
 */
#include "puzzle/specials/DelayedHits.h"

#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/slots/SlotPropertyWall.h"

namespace velmora {

// Two across and one down gives layer 2, the same as two across and two down, so each ring is a
// square.
int DelayedHits::Layer(const Ref<Slot>& centre, const Ref<Slot>& slot) {
    return std::max(std::abs(slot->X - centre->X), std::abs(slot->Y - centre->Y));
}

void DelayedHits::Hit(const Ref<Slot>& slot, float time, float refillTime) const {
    LevelState().DelayedDamageSlots.Add({slot, source, type, time});
    slot->SetTileRefillDelay(refillTime);
}

void DelayedHits::HitWall(const NeighborWall& edge, float time) const {
    if (edge.wall) {
        LevelState().DelayedDamageSlots.Add({edge.slot, source, type, time, AffectedProperties{{edge.wall}, nullptr}});
    }
}

void DelayedHits::HitWalledSquare(const Ref<Slot>& centre, const SlotList& area, int radius, float startTime,
                                  RingDelay delay, float refillTime) const {
    for (const Ref<Slot>& slot : area) {
        const float time = startTime + delay(Layer(centre, slot));
        Hit(slot, time, refillTime);
        // The radius must be that of the area. With a smaller one, cells inside the square would
        // strike walls as if they stood on its edge.
        if (slot->X == centre->X - radius) {
            HitWall(SlotPropertyWall::LeftNeighborWithWall(slot), time);
        }
        if (slot->Y == centre->Y + radius) {
            HitWall(SlotPropertyWall::BelowNeighborWithWall(slot), time);
        }
    }
}

} // namespace velmora
