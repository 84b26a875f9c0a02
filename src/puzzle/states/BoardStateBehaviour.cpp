/*
 * Gives board states their access to the controller's board, level state and state machine. The
 * controller is used without a check, and IsCurrent compares the stored name, so both fields must
 * be set before a state runs.
 */
#include "puzzle/states/BoardStateBehaviour.h"

#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"

namespace velmora {

PuzzleBoard& BoardStateBehaviour::Board() const {
    return _controller->Board();
}

BoardLevelState& BoardStateBehaviour::State() const {
    return _controller->State();
}

void BoardStateBehaviour::TransitionToState(BoardStateName nextState) const {
    _controller->StateMachine().TransitionToState(nextState);
}

bool BoardStateBehaviour::IsCurrent() const {
    return _controller->StateMachine().IsCurrentState(_stateName);
}

void BoardStateBehaviour::RemoveMatchesOr(BoardStateName nextState) const {
    // The pending matches are checked before the transition starts, since the state entered may
    // change them.
    TransitionToState(State().matches.empty() ? nextState : BoardStateName::Removing);
}

bool BoardStateBehaviour::HasBlockingAnimations() {
    return LevelAnimations::OfLevel().HasBlockingAnimations();
}

} // namespace velmora
