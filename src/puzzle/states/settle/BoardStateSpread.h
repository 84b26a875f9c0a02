#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Lets the spreading obstacles grow, once a move.
// TODO(obstacles): growing and spreading.
class BoardStateSpread : public BoardStateBehaviour {
public:
    void EnterState() override;
};

} // namespace velmora
