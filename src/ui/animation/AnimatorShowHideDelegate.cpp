/*
 * Turns a view's show and hide requests into animator triggers, and its completion callbacks into
 * state callbacks on the adapter of the same object, which must exist. A request only sets a
 * parameter; its end is reported later, when a relay on the state tells the adapter. The
 * post-processor works apart from this and copies an animated opacity to a canvas group.
 */
#include "ui/animation/AnimatorShowHideDelegate.h"

#include "engine/canvas/CanvasGroup.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"

namespace velmora {

using enum AnimatorStateEventBitmask;

Ref<AnimatorStateMachineAdapter> AnimatorShowHideDelegate::Adapter() const {
    return GetComponent<AnimatorStateMachineAdapter>();
}

void AnimatorShowHideDelegate::AddOnViewDelegateShowComplete(Action<> callback) {
    if (ShowStateName.empty()) {
        Adapter()->AddAnimatorStateCallback(ShowCompleteStateName, StateEnter, callback);
    } else {
        Adapter()->AddAnimatorStateCallback(ShowStateName, StateExit, callback);
    }
}

void AnimatorShowHideDelegate::AddOnViewDelegateHideComplete(Action<> callback) {
    Adapter()->AddAnimatorStateCallback(HideStateName, StateExit, callback);
}

void AnimatorShowHideDelegate::BeginViewDelegateShow() {
    if (!ShowParameter.empty()) {
        Adapter()->SetTrigger(ShowParameter);
    }
}

void AnimatorShowHideDelegate::BeginViewDelegateHide(bool cleanupShow) {
    // Resetting writes 0 to the show parameter, so a show that is still pending does not compete
    // with the hide.
    if (cleanupShow && !ShowParameter.empty()) {
        Adapter()->ResetTrigger(ShowParameter);
    }
    Adapter()->SetTrigger(HideParameter);
}

void AnimationPostProcessor::OnAnimationApplied() {
    if (_target) {
        _target->SetAlpha(_alpha);
        // Any opacity above 0 keeps the object on, so a fade-in needs no separate activation.
        _target->SetObjectActive(_alpha > 0);
    }
}

DESCRIBE(AnimatorShowHideDelegate) {
    FIELD(ShowStateName);
    FIELD(ShowCompleteStateName);
    FIELD(HideStateName);
    FIELD(ShowParameter);
    FIELD(HideParameter);
}

DESCRIBE(AnimationPostProcessor) {
    FIELD(_alpha);
    FIELD(_target);
}

} // namespace velmora
