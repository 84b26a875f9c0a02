#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Once a move: adds a ladybird when the level's settings say one is due, then moves every ladybird up a row.
class BoardStateSpider : public BoardStateBehaviour {
public:
    void EnterState() override;
    void UpdateState() override;

private:
    void FindSpiders();
    bool AddSpiderIfNeeded();
    void MoveSpiders();
    void SwapTiles(const Ref<Slot>& spiderSlot, const Ref<Slot>& slotAbove);

    SlotList _spiders;
    SlotList _moved;
};

} // namespace velmora
