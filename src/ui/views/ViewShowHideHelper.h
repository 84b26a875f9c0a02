#pragma once

#include "ui/views/ViewEvents.h"

namespace velmora {

class CoroutineHelper;
class ViewManager;

NAMED_ENUM(ViewState, ViewStateStarted, ViewStateShowing, ViewStateIdle, ViewStateHiding, ViewStateHidden,
           ViewStateDismissed);

/// Shows and hides the view on its object, keeps it from taking input meanwhile, and tells its subscribers, whom it
/// keeps alive. Without an IViewShowHideDelegate beside it, a view shows in one frame and hides at once.
class ViewShowHideHelper : public Component {
    DESCRIBED(ViewShowHideHelper, Component)
public:
    void DoShowView();
    void DoHideView();
    void ViewDismiss();
    void Subscribe(const Ptr<IViewEventSubscriber>& subscriber);
    void Unsubscribe(const Ptr<IViewEventSubscriber>& subscriber);

    ViewState CurrentState() const { return _currentState; }
    bool HasStateCompleted(ViewState state) const { return state < _currentState; }
    Ref<ViewManager> ParentViewManager();

    bool DisableInteractivityOnShow = true;

private:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { _subscribers.clear(); }

    Routine ShowInternal();
    void OnShowComplete();
    void OnHideComplete();
    void ViewHideEnd();
    void SetInteractable(bool interactable);
    void StopPendingHideEnd();
    template <class Subscriber>
    void Enter(ViewState state, void (Subscriber::*event)(Ref<GameObject>));

    Ref<ViewManager> _parentViewManager;
    ViewState _currentState = ViewState::ViewStateStarted;
    Routine _showInternalCoroutine;
    Ptr<CoroutineHelper> _viewHideCoroutine;
    std::vector<Ptr<IViewEventSubscriber>> _subscribers;
};

} // namespace velmora
