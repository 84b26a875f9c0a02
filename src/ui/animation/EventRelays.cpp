/*
 * Forwards animator state events to the adapter at or above the animator, which then runs the
 * callbacks registered for that state. One template overrides the state hooks and passes each
 * through a filter fixed at compile time; the concrete classes differ just in the events they let
 * through. They sit in an unnamed namespace, so other code cannot name them and they are reached
 * through their descriptions at the end.
 */
#include "engine/animation/StateBehaviour.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"

// The behaviours that a controller puts on a state to have its events reach the nearest adapter.

namespace velmora {

namespace {

using enum AnimatorStateEventBitmask;

// The template arguments are the events to let through. Each hook is overridden whatever the
// arguments are, and RelayEvent drops the rest.
template <AnimatorStateEventBitmask... Relayed>
class EventRelayStateMachineBehaviour : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) override {
        RelayEvent(animator, state, StateEnter);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) override {
        RelayEvent(animator, state, StateExit);
    }
    void OnStateIK(Animator& animator, const AnimatorStateInfo& state, int) override {
        RelayEvent(animator, state, StateIK);
    }
    void OnStateMove(Animator& animator, const AnimatorStateInfo& state, int) override {
        RelayEvent(animator, state, StateMove);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) override {
        RelayEvent(animator, state, StateUpdate);
    }

    static void RelayEvent(Animator& animator, const AnimatorStateInfo& state, AnimatorStateEventBitmask event) {
        // True when the event differs from every relayed one. With StateEnter and StateExit as
        // arguments, StateIK differs from both and returns here, while StateExit equals the second
        // and goes on.
        if (((event != Relayed) && ...)) {
            return;
        }
        // Searched for after the filter, so a dropped event, such as a frame's update, costs no
        // walk up the hierarchy. Without an adapter the event is lost silently.
        if (const auto adapter = animator.GetComponentInParent<AnimatorStateMachineAdapter>()) {
            adapter->OnAnimatorStateEvent(state, event);
        }
    }
};

// Covers the five events that the template has hooks for. StateMachineEnter and StateMachineExit
// are not among them, so callbacks for those get nothing from this relay.
class AnyEventRelayStateMachineBehaviour
    : public EventRelayStateMachineBehaviour<StateEnter, StateExit, StateIK, StateMove, StateUpdate> {
    // StateBehaviour is named as the base because the template in between has no description of
    // its own.
    DESCRIBED(AnyEventRelayStateMachineBehaviour, StateBehaviour)
};

class StateEnterAndExitEventRelayStateMachineBehaviour : public EventRelayStateMachineBehaviour<StateEnter, StateExit> {
    DESCRIBED(StateEnterAndExitEventRelayStateMachineBehaviour, StateBehaviour)
};

class StateEnterEventRelayStateMachineBehaviour : public EventRelayStateMachineBehaviour<StateEnter> {
    DESCRIBED(StateEnterEventRelayStateMachineBehaviour, StateBehaviour)
};

// Enough for a state whose end matters, such as the hide state of AnimatorShowHideDelegate.
class StateExitEventRelayStateMachineBehaviour : public EventRelayStateMachineBehaviour<StateExit> {
    DESCRIBED(StateExitEventRelayStateMachineBehaviour, StateBehaviour)
};

class StateIKEventRelayStateMachineBehaviour : public EventRelayStateMachineBehaviour<StateIK> {
    DESCRIBED(StateIKEventRelayStateMachineBehaviour, StateBehaviour)
};

class StateMoveEventRelayStateMachineBehaviour : public EventRelayStateMachineBehaviour<StateMove> {
    DESCRIBED(StateMoveEventRelayStateMachineBehaviour, StateBehaviour)
};

class StateUpdateEventRelayStateMachineBehaviour : public EventRelayStateMachineBehaviour<StateUpdate> {
    DESCRIBED(StateUpdateEventRelayStateMachineBehaviour, StateBehaviour)
};

// No fields to describe: what a relay passes on is settled by its type.
DESCRIBE(AnyEventRelayStateMachineBehaviour) {}
DESCRIBE(StateEnterAndExitEventRelayStateMachineBehaviour) {}
DESCRIBE(StateEnterEventRelayStateMachineBehaviour) {}
DESCRIBE(StateExitEventRelayStateMachineBehaviour) {}
DESCRIBE(StateIKEventRelayStateMachineBehaviour) {}
DESCRIBE(StateMoveEventRelayStateMachineBehaviour) {}
DESCRIBE(StateUpdateEventRelayStateMachineBehaviour) {}

} // namespace

} // namespace velmora
