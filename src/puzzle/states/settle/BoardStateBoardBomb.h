#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Explodes the board bombs that have taken all their damage.
// TODO(obstacles): exploding them, and waiting for that.
class BoardStateBoardBomb : public BoardStateBehaviour {
public:
    void EnterState() override;
};

} // namespace velmora
