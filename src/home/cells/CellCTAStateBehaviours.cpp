/*
 * Runs the icon's first two animator states. The start state switches the icon's pictures off,
 * waits out a delay and fires the trigger that leads on; leaving the state switches them on again.
 * The idle state resets its tween before playing it.
 */
#include "home/cells/CellCTAStateBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "home/HomeHUDControl.h"
#include "home/cells/CellCTABehaviour.h"
#include "ui/tweens/TweenController.h"

namespace velmora {

void CellCTAStartStateMachineBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    _startTime = Time::Now();
    // A tutorial points at the icon at once.
    const HomeHUDControl* hudControl = HomeHUDControl::AtHome();
    // Drawn afresh on each entry. With 0.35, entered at 10.0, the trigger is fired on the first
    // update after 10.35.
    _randomTimeOffset =
        hudControl && hudControl->IsShowingTutorialFTUE() ? 0 : Random::Cosmetic().Range(kShortestDelay, kLongestDelay);
    _cta = animator.GetComponentInParent<CellCTABehaviour>().Get();
    // An animator with no icon above it still runs its delay; only the hiding is left out.
    if (_cta) {
        _cta->SetImagesEnabled(false);
    }
}

void CellCTAStartStateMachineBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) {
    if (Time::Now() - _startTime > _randomTimeOffset) {
        animator.SetTrigger("AnimateIn");
    }
}

void CellCTAStartStateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    if (_cta) {
        _cta->SetImagesEnabled(true);
    }
}

void CellCTAIdleStateMachineBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (const Ref<TweenController> tween = animator.GetComponentInChildren<TweenController>(true)) {
        tween->ResetController();
        tween->Play();
    }
}

DESCRIBE(CellCTAStartStateMachineBehaviour) {}
DESCRIBE(CellCTAIdleStateMachineBehaviour) {}

} // namespace velmora
