/*
 * Stands between views and an animator: changes and queries go down to it, while state events come
 * up from the relay behaviours and are handed to the callbacks registered for them. Callbacks are
 * kept by the hash of the state's short name together with the event, so states of the same name
 * on different layers share them.
 */
#include "ui/animation/AnimatorStateMachineAdapter.h"

namespace velmora {

Ref<Animator> AnimatorStateMachineAdapter::GetAnimator() {
    if (!_animator) {
        _animator = GetComponent<Animator>();
    }
    return _animator;
}

void AnimatorStateMachineAdapter::SetFloat(AnimatorId name, float value) {
    // CanDrive also fills `_animator` through GetAnimator, so it has to run before the pointer is
    // used. Triggers, bools and integers all end here as floats, true being 1.
    if (CanDrive()) {
        _animator->SetFloat(name, value);
    }
}

bool AnimatorStateMachineAdapter::IsInState(AnimatorId stateName, int layerIndex) {
    return CanDrive() && _animator->IsInState(stateName, layerIndex);
}

bool AnimatorStateMachineAdapter::IsInTransition(int layerIndex) {
    return CanDrive() && _animator->IsInTransition(layerIndex);
}

void AnimatorStateMachineAdapter::AddAnimatorStateCallback(AnimatorId stateName, AnimatorStateEventBitmask event,
                                                           StateEventCallback callback) {
    _eventCallbacks[{stateName.hash, event}] += std::move(callback);
}

void AnimatorStateMachineAdapter::RemoveAnimatorStateCallback(AnimatorId stateName, AnimatorStateEventBitmask event,
                                                              const StateEventCallback& callback) {
    _eventCallbacks[{stateName.hash, event}] -= callback;
}

void AnimatorStateMachineAdapter::RemoveAllAnimatorStateEventCallbacks(AnimatorId stateName,
                                                                       AnimatorStateEventBitmask event) {
    _eventCallbacks.erase({stateName.hash, event});
}

void AnimatorStateMachineAdapter::OnAnimatorStateEvent(const AnimatorStateInfo& stateInfo,
                                                       AnimatorStateEventBitmask event) {
    // The event is part of the key and not tested as a bit mask, so listening for enter and exit
    // takes two registrations. Using find keeps unheard events from adding empty entries.
    if (const auto found = _eventCallbacks.find({stateInfo.shortNameHash, event}); found != _eventCallbacks.end()) {
        found->second.Invoke();
    }
}

DESCRIBE(AnimatorStateMachineAdapter) {}

} // namespace velmora
