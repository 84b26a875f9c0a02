#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Breaks up the splitters that were hit.
// TODO(obstacles): scattering their pieces.
class BoardStateSplitting : public BoardStateBehaviour {
public:
    void EnterState() override;
};

} // namespace velmora
