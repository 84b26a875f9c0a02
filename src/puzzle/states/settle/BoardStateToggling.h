#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Turns the toggling breakables over, once a counted move, whatever the settle chain is told to skip.
class BoardStateToggling : public BoardStateBehaviour {
public:
    void EnterState() override;
    void ToggleBreakables();
};

} // namespace velmora
