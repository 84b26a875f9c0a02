#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Builds a level's board from its message.
// TODO(level-flow): both steps. The tile factory answers no tile for a kind that it cannot build.
class BoardInitializer {
public:
    /// Places the level's own slots and tiles.
    void SetupBoard(const Ptr<PuzzleMessage>&, PuzzleBoard&) {}
    /// Fills the rest, once the board has its seed.
    void FillBoard(const Ptr<PuzzleMessage>&, PuzzleBoard&) {}
};

} // namespace velmora
