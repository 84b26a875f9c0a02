#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Lets every colour changer recolour its tile, once a move, and waits for the new colours.
class BoardStateColorChanger : public BoardStateBehaviour {
public:
    void EnterState() override;
    void UpdateState() override;

private:
    /// Answers whether any changer acted.
    bool FlipColors();

    SlotList _changers;
};

} // namespace velmora
