#pragma once

#include "engine/scene/Routine.h"
#include "puzzle/states/BoardStateBehaviour.h"
#include "puzzle/states/BoardStateProfiler.h"

namespace velmora {

/// Runs the board states of one board controller. Transitions are synchronous.
class FastBoardStateMachine {
public:
    /// Makes every registered state anew, with none of them current. The state that was current is not told.
    void InitializeBoardStates(BoardController& controller);

    /// Does nothing for the state that is current, and for one that no class has registered.
    void TransitionToState(BoardStateName nextState);
    std::optional<BoardStateName> CurrentState() const { return _currentState; }
    bool IsCurrentState(BoardStateName stateToCheck) const { return _currentState == stateToCheck; }
    BoardStateProfiler& Profiler() { return _profiler; }

    /// Updates the current state once a frame, for ever. It runs on the board controller.
    Routine StateUpdateCoroutine();

    /// The state's object, for those who set something on it before it is entered.
    template <class T>
    Ptr<T> GetState(BoardStateName name) const {
        const auto found = _states.find(name);
        return found == _states.end() ? nullptr : found->second.As<T>();
    }

private:
    std::map<BoardStateName, Ptr<BoardStateBehaviour>> _states;
    std::optional<BoardStateName> _currentState;
    BoardStateProfiler _profiler;
};

} // namespace velmora
