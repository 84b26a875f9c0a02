#pragma once

#include "engine/animation/Animator.h"

namespace velmora {

enum class AnimatorStateEventBitmask {
    None = 0,
    StateEnter = 1,
    StateExit = 2,
    StateIK = 4,
    StateMachineEnter = 8,
    StateMachineExit = 16,
    StateMove = 32,
    StateUpdate = 64,
};

using StateEventCallback = Action<>;

/// How a view drives the animator on its object. While the adapter is not running, changes are ignored and queries
/// answer false. A state tells it of its events through one of the relay behaviours.
class AnimatorStateMachineAdapter : public Component {
    DESCRIBED(AnimatorStateMachineAdapter, Component)
public:
    Ref<Animator> GetAnimator();

    void SetTrigger(AnimatorId name) { SetBool(name, true); }
    void ResetTrigger(AnimatorId name) { SetBool(name, false); }
    void SetBool(AnimatorId name, bool value) { SetFloat(name, value ? 1 : 0); }
    void EnableBool(AnimatorId name) { SetBool(name, true); }
    void DisableBool(AnimatorId name) { SetBool(name, false); }
    void SetInteger(AnimatorId name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(AnimatorId name, float value);
    bool IsInState(AnimatorId stateName, int layerIndex = 0);
    bool IsInTransition(int layerIndex = 0);

    void AddAnimatorStateCallback(AnimatorId stateName, AnimatorStateEventBitmask event, StateEventCallback callback);
    void RemoveAnimatorStateCallback(AnimatorId stateName, AnimatorStateEventBitmask event,
                                     const StateEventCallback& callback);
    void RemoveAllAnimatorStateEventCallbacks(AnimatorId stateName, AnimatorStateEventBitmask event);
    void RemoveAllAnimatorStateEventCallbacks() { _eventCallbacks.clear(); }
    void OnAnimatorStateEvent(const AnimatorStateInfo& stateInfo, AnimatorStateEventBitmask event);
    /// Whether changes reach the animator now.
    bool CanDrive() { return IsActiveAndEnabled() && GetAnimator(); }

private:
    Ref<Animator> _animator;
    std::map<std::pair<int, AnimatorStateEventBitmask>, Signal<>> _eventCallbacks;
};

} // namespace velmora
