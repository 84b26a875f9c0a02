#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Opens the trays that a tile has entered, and leaves a reward in their place: a jumbo piece in the Candy family, a
/// line blaster elsewhere.
class BoardStateTray : public BoardStateBehaviour {
public:
    static constexpr int kRewardCountBonus = 5;
    static constexpr int kMaxRewardCount = 20;

    void EnterState() override;
    bool OpenBoxes();
    SlotList GetOpeningBoxes() const;
    void OpenBox(const Ref<Slot>& slot);
};

} // namespace velmora
