#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

class TileSwapAnimationBehaviour;

/// Exchanges two tiles, waits until that has been shown, and then counts the move or puts them back.
class BoardStateSwapping : public BoardStateBehaviour {
public:
    BoardStateName NextStateOnFailedSwap = BoardStateName::Idle;

    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

private:
    enum class SwapState { Idle, SwappingTo, CheckingSwap, SwappingBack };

    void SwapTiles(bool swapBack);
    void JudgeSwap();
    bool CheckLegalSwap(const Ref<Slot>& slot1, const Ref<Slot>& slot2) const;
    void SetOffSwappedSpecial(const Ref<Slot>& slot, const Ref<Slot>& otherSlot);
    void AcceptSwap(BoardStateName nextState);
    void RefuseSwap();

    SwapState _swapState = SwapState::Idle;
    Ref<TileSwapAnimationBehaviour> _swapAnimation;
    Ref<Slot> _slot1;
    Ref<Slot> _slot2;
};

} // namespace velmora
