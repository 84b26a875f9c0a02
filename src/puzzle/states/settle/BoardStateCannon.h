#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Fires every cannon once a move, in the Candy family.
// TODO(obstacles): firing them.
class BoardStateCannon : public BoardStateBehaviour {
public:
    void EnterState() override;
};

} // namespace velmora
