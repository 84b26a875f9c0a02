#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Lets the repairing breakables that were not hit in this move mend themselves.
class BoardStateRepairing : public BoardStateBehaviour {
public:
    void EnterState() override;
    void RepairBreakables();
};

} // namespace velmora
