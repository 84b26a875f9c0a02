#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Draws the outline of the board, or of its glass.
// TODO(puzzle-screen): the border tiles.
class BorderController : public Component {
    DESCRIBED(BorderController, Component)

public:
    void SetupForLevel(const Ptr<PuzzleMessage>&, PuzzleBoard&, bool /*visibleOnly*/) {}
    void DeferredUpdate(const Ptr<PuzzleMessage>&, PuzzleBoard&, bool /*visibleOnly*/) {}
    void OnBoardClear() {}
};

} // namespace velmora
