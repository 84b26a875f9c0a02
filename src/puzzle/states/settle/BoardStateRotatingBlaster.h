#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Ends the settle chain. Where blasters rotate, it turns them once a move.
class BoardStateRotatingBlaster : public BoardStateBehaviour {
public:
    void EnterState() override;
    void RotateBlasters();
};

} // namespace velmora
