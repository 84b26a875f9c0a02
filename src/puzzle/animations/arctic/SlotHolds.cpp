/*
 * Freezes slots by setting their time limits far ahead, and lists them so that a release can reset
 * those limits.
 */
#include "puzzle/animations/arctic/SlotHolds.h"

#include "engine/core/Time.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/Slot.h"

namespace velmora {

void SlotHolds::HoldRefill(const Ref<Slot>& slot) {
    slot->SetTileRefillDelay(Time::Now() + kHoldUntilReleased);
    _slots.push_back(slot);
}

// The slot must have a tile.
void SlotHolds::HoldTile(const Ref<Slot>& slot) {
    HoldRefill(slot);
    slot->GetTile()->PreventFallUntil(Time::Now() + kHoldUntilReleased);
    slot->GetTile()->PreventMatchUntil(Time::Now() + kHoldUntilReleased);
}

// Takes a copy, because ReleaseAll passes an element of the very list that is erased from here.
// Erasing before the null check lets that loop end.
void SlotHolds::Release(Ref<Slot> slot) {
    std::erase(_slots, slot);
    if (!slot) {
        return;
    }
    slot->ResetTileRefillDelay();
    // The tile may have gone since the hold.
    if (const Ptr<Tile> tile = slot->GetTile()) {
        tile->ResetPreventFall();
        tile->ResetPreventMatch();
    }
}

void SlotHolds::ReleaseAll() {
    while (!_slots.empty()) {
        Release(_slots.back());
    }
}

} // namespace velmora
