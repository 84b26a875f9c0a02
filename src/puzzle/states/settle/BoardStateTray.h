#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Opens the trays that a tile has entered.
// TODO(obstacles): opening them.
class BoardStateTray : public BoardStateBehaviour {
public:
    void EnterState() override;
};

} // namespace velmora
