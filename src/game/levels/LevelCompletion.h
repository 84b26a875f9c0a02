#pragma once

#include "puzzle/control/PuzzleGame.h"

namespace velmora {

/// Celebrates a won level, or offers a lost one more moves.
// TODO(level-dialogs): the win sequence and the dialogs.
class LevelCompletion : public Object {
public:
    explicit LevelCompletion(PuzzleGame& game) : _game(&game) {}

    void DoLevelCompletion() {}

private:
    Ref<PuzzleGame> _game;
};

} // namespace velmora
