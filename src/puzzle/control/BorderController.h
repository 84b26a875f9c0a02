#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Draws the outline of the board, or of its glass.
// TODO(level-flow): the border tiles.
class BorderController : public Component {
public:
    void OnBoardClear() {}
};

} // namespace velmora
