#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Settles each mole in the molehill it ran to: it heaps earth on the cells around, and can then be hit.
class BoardStateBurrowReinforcing : public BoardStateBehaviour {
public:
    void EnterState() override;
    void UpdateState() override;

    static void TrapSlot(const Ref<Slot>& slot);

private:
    void ReinforceBurrows();
    void RefreshTargetedBurrowSlots();
    void RefreshSurroundingTargetSlots(const Ref<Slot>& slot);

    SlotList _burrowSlots;
    SlotSet _targetSlots;
};

} // namespace velmora
