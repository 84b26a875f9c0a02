#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Presents the dialogs at the end of a level.
// TODO(level-dialogs): the dialogs.
class LevelCompletionViewController : public Object {
public:
    Ptr<PuzzleMessage> puzzle;
    Ptr<Goal> goal;
    bool earlyExit = false;
    bool skipUpsell = false;
    int movesRemaining = 0;

    void Present() {}
};

} // namespace velmora
