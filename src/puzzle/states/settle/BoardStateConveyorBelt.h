#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Moves every conveyor belt on by one section, once a move.
class BoardStateConveyorBelt : public BoardStateBehaviour {
public:
    void EnterState() override;
    void UpdateState() override;
};

} // namespace velmora
