#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Explodes the board bombs that have taken all their damage, and waits for the blasts.
class BoardStateBoardBomb : public BoardStateBehaviour {
public:
    void EnterState() override;
    void UpdateState() override;
};

} // namespace velmora
