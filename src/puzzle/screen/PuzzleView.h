#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The moves, goals and buttons around the board.
// TODO(puzzle-screen): the view.
class PuzzleView : public Component {
public:
    void SetMoves(int /*moves*/) {}
    void AnimateMovesToZero(float /*delay*/, float /*totalTime*/) {}
};

} // namespace velmora
