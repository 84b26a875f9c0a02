#pragma once

#include "puzzle/control/GameController.h"
#include "puzzle/screen/PuzzleViewController.h"

namespace velmora {

/// Shows a level's goals before its board comes in.
// TODO(level-dialogs): the slider; so far the board comes in at once.
class GameStartSliderView {
public:
    static void Present(const Ptr<PuzzleMessage>&) {
        GameController::PlayPuzzleMusic(0, false);
        GameController::Instance().GetPuzzleViewController()->PlayEnterAnimation();
    }
};

} // namespace velmora
