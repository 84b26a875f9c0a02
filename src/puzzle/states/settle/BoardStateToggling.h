#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Turns the toggling breakables over, once a move.
// TODO(obstacles): toggling them.
class BoardStateToggling : public BoardStateBehaviour {
public:
    void EnterState() override;
};

} // namespace velmora
