#pragma once

#include "engine/animation/StateBehaviour.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// What one state of the game-flow animator does. The states are those of GameFlowState.
class GameStateBehaviour : public StateBehaviour {
    DESCRIBED(GameStateBehaviour, StateBehaviour)

public:
    Ref<GameController> Controller;

protected:
    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}

private:
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) final { Enter(); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) final { Update(); }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) final { Exit(); }
};

/// The tiles stand still for as long as it lasts.
class GameStatePaused : public GameStateBehaviour {
    DESCRIBED(GameStatePaused, GameStateBehaviour)

protected:
    void Enter() override;
    void Exit() override;
};

/// The player is asked whether to leave the level.
class GameStateEarlyExit : public GameStatePaused {
    DESCRIBED(GameStateEarlyExit, GameStatePaused)
};

/// The moves are used up, and more are on offer.
class GameStateUpsell : public GameStatePaused {
    DESCRIBED(GameStateUpsell, GameStatePaused)

    void Enter() override;
};

/// Runs the level at its ruleset's pace, and decides when play is over.
class GameStatePlaying : public GameStateBehaviour {
    DESCRIBED(GameStatePlaying, GameStateBehaviour)

    void Enter() override;
    void Update() override;
    void Exit() override;

    void UpdateWhileIdle();
    /// The first call starts the wait.
    bool HasWaited(float seconds);

    /// The game time at which the wait ends; 0 while there is none.
    float _exitDelayTime = 0;
};

class GameStateWon : public GameStateBehaviour {
    DESCRIBED(GameStateWon, GameStateBehaviour)

    void Enter() override;
};

class GameStateLost : public GameStateBehaviour {
    DESCRIBED(GameStateLost, GameStateBehaviour)

    void Enter() override;
    void OfferLevelAgain();
};

} // namespace velmora
