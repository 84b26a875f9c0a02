/*
 * Declares behaviours that act on their animator, or on the object that carries it, when a state
 * is entered or left.
 */
#pragma once

#include "engine/animation/StateBehaviour.h"

// Small behaviours for the states of animator controllers.

namespace velmora {

// Sets the speed to 1 whatever it was before, so a speed set from elsewhere is replaced too.
class AnimatorDefaultSpeedOnExit : public StateBehaviour {
    DESCRIBED(AnimatorDefaultSpeedOnExit, StateBehaviour)

public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

class AnimatorDisableOnEnter : public StateBehaviour {
    DESCRIBED(AnimatorDisableOnEnter, StateBehaviour)

public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

// Lets the state run its course first, where `AnimatorDisableOnEnter` stops the animator at its
// start.
class AnimatorDisableOnExit : public StateBehaviour {
    DESCRIBED(AnimatorDisableOnExit, StateBehaviour)

public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

/// Destroys the object that carries the animator.
class AnimatorSelfDestructOnExit : public StateBehaviour {
    DESCRIBED(AnimatorSelfDestructOnExit, StateBehaviour)

public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

} // namespace velmora
