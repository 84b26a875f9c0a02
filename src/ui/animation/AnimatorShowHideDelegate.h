#pragma once

#include "ui/views/ViewEvents.h"

namespace velmora {

class AnimatorStateMachineAdapter;
class CanvasGroup;

/// Shows and hides a view with two triggers of its animator. Leaving the show or the hide state ends each, so those
/// states need an exit relay and a state after them.
class AnimatorShowHideDelegate : public Component, public IViewShowHideDelegate {
    DESCRIBED(AnimatorShowHideDelegate, Component)
public:
    void AddOnViewDelegateShowComplete(Action<> callback) override;
    void AddOnViewDelegateHideComplete(Action<> callback) override;
    void BeginViewDelegateShow() override;
    void BeginViewDelegateHide(bool cleanupShow) override;
    Ref<AnimatorStateMachineAdapter> Adapter() const;

    std::string ShowStateName = "Show";
    /// Entering it ends the show when there is no ShowStateName.
    std::string ShowCompleteStateName = "Idle";
    std::string HideStateName = "Hide";
    std::string ShowParameter = "ViewShouldShow";
    std::string HideParameter = "ViewShouldHide";
};

/// Gives a canvas group an animated opacity, and switches its object off at 0.
class AnimationPostProcessor : public Component {
    DESCRIBED(AnimationPostProcessor, Component)

    void Awake() override { OnAnimationApplied(); }
    void OnEnable() override { OnAnimationApplied(); }
    void OnAnimationApplied() override;

    float _alpha = 0;
    Ref<CanvasGroup> _target;
};

} // namespace velmora
