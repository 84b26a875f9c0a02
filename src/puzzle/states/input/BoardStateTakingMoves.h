#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// A state in which the player can move. It turns the swap detector's gesture into Swapping or Tapping.
class BoardStateTakingMoves : public BoardStateBehaviour {
protected:
    /// Answers whether a move was made, by when this state has been left.
    bool TakeMove();

    /// Called for every gesture of two slots, before it is judged.
    virtual void OnSwapAttempted() {}
    /// The gesture stays in the detector, so this comes in every frame until the touch ends.
    virtual void OnSwapRefused(const Ref<Slot>& /*slot1*/, const Ref<Slot>& /*slot2*/) {}

private:
    bool SelectOrSwap(const Ref<Slot>& slot);
    bool TrySwap(const Ref<Slot>& slot1, const Ref<Slot>& slot2);
    bool TryTap(const Ref<Slot>& slot, bool confirmingTap);
    void AcceptGesture(const Ref<Slot>& slot1, const Ref<Slot>& slot2);
};

} // namespace velmora
