#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// The character who watches the level: cheers big moves, worries when few are left, and shares the outcome.
class PuzzleCharacterView : public Component {
    DESCRIBED(PuzzleCharacterView, Component)

    void OnEnable() override;
    void OnDisable() override;
    void Listen(bool listening);

    void Reset();
    void CheckLowMoves();
    void PlayLargeMatch();

    void OnWillEnterGame(Ptr<PuzzleMessage> puzzle);
    void OnGameStart();
    void OnTutorialStart();
    void OnTutorialFinish();
    void OnBoostSelected(bool toggleOn);
    void OnConsecutiveMatch(int consecutiveMatches);
    void OnSpecialSwap(SpecialSwapType type);
    void OnLevelComplete(bool won);
    void OnGameContinue();
    void OnLargeMatchStateExit();

    Ref<Animator> _animator;
    bool _playingLargeMatch = false;
    bool _hasWonGame = false;
    bool _hasLostGame = false;
    bool _hasContinuedGame = false;
};

/// Tells the character that its cheer is over.
class PuzzleCharacterLargeMatchStateMachineBehaviour : public StateBehaviour {
    DESCRIBED(PuzzleCharacterLargeMatchStateMachineBehaviour, StateBehaviour)

public:
    static Signal<>& OnLargeMatchStateExit();

    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { OnLargeMatchStateExit().Invoke(); }
};

} // namespace velmora
