/*
 * Each hook acts only on the animator it is handed and keeps nothing of its own, so the state and
 * the layer make no difference to what it does.
 */
#include "core/components/AnimatorBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace velmora {

void AnimatorDefaultSpeedOnExit::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    animator.SetSpeed(1);
}

void AnimatorDisableOnEnter::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    animator.SetEnabled(false);
}

void AnimatorDisableOnExit::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    animator.SetEnabled(false);
}

void AnimatorSelfDestructOnExit::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    Destroy(animator.GetGameObject());
}

// The descriptions are empty because these behaviours have no fields to set.
DESCRIBE(AnimatorDefaultSpeedOnExit) {}
DESCRIBE(AnimatorDisableOnEnter) {}
DESCRIBE(AnimatorDisableOnExit) {}
DESCRIBE(AnimatorSelfDestructOnExit) {}

} // namespace velmora
