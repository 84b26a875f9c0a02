#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Fires the cannons whose charge is complete.
// TODO(obstacles): firing them.
class BoardStateChargeableCannon : public BoardStateBehaviour {
public:
    void EnterState() override;
};

} // namespace velmora
