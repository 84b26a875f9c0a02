#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Adds a spider when one is due, and moves them all up, once a move.
// TODO(obstacles): adding and moving them.
class BoardStateSpider : public BoardStateBehaviour {
public:
    void EnterState() override;
};

} // namespace velmora
