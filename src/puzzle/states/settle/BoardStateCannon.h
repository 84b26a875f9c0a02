#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

class TilePropertyCannon;

/// Fires every cannon once a move, in the Candy family: each adds one to the counted pieces along its line.
class BoardStateCannon : public BoardStateBehaviour {
public:
    void EnterState() override;
    void UpdateState() override;

    bool FireCannons();
    void FireCannon(const TilePropertyCannon& cannon, int x, int y);
};

} // namespace velmora
