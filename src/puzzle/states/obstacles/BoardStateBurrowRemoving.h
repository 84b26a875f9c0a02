#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

class TilePropertyBurrow;

/// Breaks the molehills that were hit. Each mole runs to the best free molehill, or is caught when none is left.
class BoardStateBurrowRemoving : public BoardStateBehaviour {
public:
    void EnterState() override;
    void UpdateState() override;

    /// Takes the free molehill of highest priority, or any when none has a priority, off the sorted list.
    static Ref<Slot> GetNextHighestPrioritySlot(SlotList& slots);

private:
    void RemoveAndTargetBurrows();

    Ptr<Match> _matchedTiles;
    SlotList _destroyedSlots;
    SlotList _availableSlots;
    std::vector<Ptr<TilePropertyBurrow>> _destinationBurrows;
};

} // namespace velmora
