#pragma once

#include "engine/scene/GameObject.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameController.h"

namespace velmora {

class PuzzleView;

/// The heads-up display of a level.
// TODO(puzzle-screen): all but the members that the board states call.
class PuzzleViewController : public Object {
public:
    void HandleIdleStateEntered() {}
    void SetBoostViewsEnabled(bool /*enabled*/, bool /*controlOverlay*/) {}
    /// May be absent.
    Ref<GameObject> VIPTutorialContainer() const { return nullptr; }

    void Present() {}
    void PlayEnterAnimation() { GameController::Instance().GetBoardController().OnBoardFadeInComplete(); }
    void PlayExitAnimation() {}
    void FlyToChargeRainbow(const Ref<Slot>&, int /*chargeAmount*/, int /*bonusAmount*/, float /*delay*/) {}
    bool WaitingForTouchSelection(PuzzleBoard&) { return false; }
    bool IsVIPTutorialActive() const { return false; }
    bool NoSelectedBoosts() const { return true; }

    Ref<PuzzleGame> game;
    Ref<PuzzleView> puzzleView;
};

} // namespace velmora
