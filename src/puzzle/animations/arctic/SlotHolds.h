#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// The slots that an animation keeps still for as long as it needs. One that is cut short must release them.
class SlotHolds {
public:
    /// Keeps new tiles out.
    void HoldRefill(const Ref<Slot>& slot);
    /// Also keeps the slot's tile from falling and matching.
    void HoldTile(const Ref<Slot>& slot);
    void Release(Ref<Slot> slot);
    void ReleaseAll();

private:
    SlotList _slots;
};

} // namespace velmora
