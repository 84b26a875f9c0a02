#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Destroys the damaged burrows, and moves their critters on.
// TODO(obstacles): removing them and choosing new ones.
class BoardStateBurrowRemoving : public BoardStateBehaviour {
public:
    void EnterState() override;
};

} // namespace velmora
