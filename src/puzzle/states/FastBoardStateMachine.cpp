/*
 * Builds one object for each registered state and passes control between them, exit before enter,
 * while a coroutine updates the current one.
 */
#include "puzzle/states/FastBoardStateMachine.h"

#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameFlow.h"

namespace velmora {

namespace {

/// Filled before the program starts, and never changed after.
std::map<BoardStateName, Ptr<BoardStateBehaviour> (*)()>& StateClasses() {
    // Being local, the map is constructed on first use, so registrations that run during static
    // initialisation find it ready in whatever order they come.
    static std::map<BoardStateName, Ptr<BoardStateBehaviour> (*)()> classes;
    return classes;
}

} // namespace

bool RegisterBoardState(BoardStateName name, Ptr<BoardStateBehaviour> (*create)()) {
    // A name that is already registered keeps its first factory, and the answer is then false.
    return StateClasses().emplace(name, create).second;
}

void FastBoardStateMachine::InitializeBoardStates(BoardController& controller) {
    _currentState.reset();
    _profiler.StartProfiling();
    for (const auto& [name, create] : StateClasses()) {
        const Ptr<BoardStateBehaviour> state = create();
        state->_controller = &controller;
        state->_stateName = name;
        _states[name] = state;
    }
}

void FastBoardStateMachine::TransitionToState(BoardStateName nextState) {
    if (IsCurrentState(nextState) || !_states.contains(nextState)) {
        return;
    }
    _profiler.TransitionToState(nextState);
    if (_currentState) {
        Ptr(_states.at(*_currentState))->ExitState();
    }
    // Set between the two calls, so that ExitState still sees the old state as current and a
    // transition made inside EnterState leaves the new one properly.
    _currentState = nextState;
    Ptr(_states.at(nextState))->EnterState();
}

Routine FastBoardStateMachine::StateUpdateCoroutine() {
    while (true) {
        if (_currentState && (GameFlow::OfLevel().IsPlaying() || GameFlow::OfLevel().IsWon())) {
            // One faulty update must not end the routine, and with it the level.
            Guarded([this] { Ptr(_states.at(*_currentState))->UpdateState(); });
        }
        co_yield NextFrame();
    }
}

} // namespace velmora
