#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Lets the critters that have moved house cover the slots around them.
// TODO(obstacles): reinforcing the burrows.
class BoardStateBurrowReinforcing : public BoardStateBehaviour {
public:
    void EnterState() override;
};

} // namespace velmora
