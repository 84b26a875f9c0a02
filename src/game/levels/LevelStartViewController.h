#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Presents the dialog from which a level is started.
// TODO(level-dialogs): the dialog.
class LevelStartViewController : public Object {
public:
    Ptr<PuzzleMessage> puzzle;

    void Present(bool /*allowDuplicate*/) {}
};

} // namespace velmora
