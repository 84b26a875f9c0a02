#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

class TilePropertySplitter;

/// Bursts the seed pods that were hit: each throws two smaller pods onto the cells that the player loses least by.
class BoardStateSplitting : public BoardStateBehaviour {
public:
    void EnterState() override;

    bool ScatterSplitters();

private:
    SlotList GetSplittingSlots() const;
    SlotList GetReplaceableSlotsBySplitter() const;
    void ApplyAnimation(const Ref<Slot>& splittingSlot, const TilePropertySplitter& splitter,
                        const Ref<Slot>& destinationSlot);
};

} // namespace velmora
