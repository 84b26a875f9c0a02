/*
 * Drives a view through its states, from started through showing and idle to hiding, hidden and
 * dismissed, and tells the subscribers at each step after the first. An IViewShowHideDelegate on
 * the same object may play the animations, and its completion callbacks then move the state on.
 * The order of the ViewState values matters, because several checks compare them with less-than.
 */
#include "ui/views/ViewShowHideHelper.h"

#include "core/routines/CoroutineHelper.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/views/ViewManager.h"

namespace velmora {

using enum ViewState;

// The state changes before anyone is told, so a subscriber that reads CurrentState sees the new
// one. The loop runs over a copy, as a subscriber may subscribe, unsubscribe or destroy the view
// in its callback; one removed midway still hears this event. Subscribers that lack the event's
// interface, or whose owner is destroyed, are passed over.
template <class Subscriber>
void ViewShowHideHelper::Enter(ViewState state, void (Subscriber::*event)(Ref<GameObject>)) {
    _currentState = state;
    const Ref<GameObject> view = GetGameObject();
    for (const Ptr<IViewEventSubscriber>& subscriber : std::vector(_subscribers)) {
        if (const Ptr<Subscriber> listener = subscriber.As<Subscriber>();
            listener && !subscriber.Owner()->IsDestroyed()) {
            ((*listener).*event)(view);
        }
    }
}

void ViewShowHideHelper::Start() {
    // A hide requested before Start keeps its state; a show requested that early goes back to
    // started and still reaches idle through OnShowComplete.
    if (_currentState < ViewStateHiding) {
        _currentState = ViewStateStarted;
    }
    if (const Ref<IViewShowHideDelegate> delegate = GetComponent<IViewShowHideDelegate>()) {
        delegate->AddOnViewDelegateShowComplete(Bind(this, &ViewShowHideHelper::OnShowComplete));
        // Showing again cuts the hide animation short, which must not count as having hidden.
        delegate->AddOnViewDelegateHideComplete(Bind(this, [this] {
            if (_currentState == ViewStateHiding) {
                OnHideComplete();
            }
        }));
    }
}

void ViewShowHideHelper::OnDisable() {
    // A view disabled in the middle of hiding does not wait for its delegate: the end is reported
    // one frame later, unless DoShowView cancels it first.
    if (_currentState == ViewStateHiding) {
        StopPendingHideEnd();
        _viewHideCoroutine = CoroutineHelper::WaitOneFrame(Bind(this, &ViewShowHideHelper::ViewHideEnd));
    }
}

void ViewShowHideHelper::OnDestroy() {
    StopPendingHideEnd();
    // A view destroyed without having been dismissed still tells its subscribers, so this must
    // come before the list is emptied.
    if (_currentState != ViewStateDismissed) {
        ViewDismiss();
    }
    std::exchange(_subscribers, {});
}

void ViewShowHideHelper::Subscribe(const Ptr<IViewEventSubscriber>& subscriber) {
    if (subscriber) {
        _subscribers.push_back(subscriber);
    }
}

void ViewShowHideHelper::Unsubscribe(const Ptr<IViewEventSubscriber>& subscriber) {
    // Takes out one match only, so a subscriber added twice has to be removed twice.
    if (const auto found = std::ranges::find(_subscribers, subscriber); found != _subscribers.end()) {
        _subscribers.erase(found);
    }
}

Ref<ViewManager> ViewShowHideHelper::ParentViewManager() {
    if (!_parentViewManager) {
        _parentViewManager = ViewManager::GetParentViewManager(*GetTransform());
    }
    return _parentViewManager;
}

void ViewShowHideHelper::DoShowView() {
    if (!ParentViewManager()) {
        return;
    }
    // A hide end still waiting from OnDisable would otherwise dismiss the view just after it was
    // shown again.
    StopPendingHideEnd();
    _parentViewManager->AttachView(GetGameObject());
    Enter(ViewStateShowing, &IViewShowBeginSubscriber::OnViewShowBegin);
    // An inactive view stays in the showing state, as the routine that completes the show is not
    // started.
    if (IsActiveAndEnabled()) {
        _showInternalCoroutine.Stop();
        _showInternalCoroutine = StartCoroutine(ShowInternal());
    }
}

Routine ViewShowHideHelper::ShowInternal() {
    co_yield NextFrame();
    if (DisableInteractivityOnShow) {
        SetInteractable(false);
    }
    if (const Ref<IViewShowHideDelegate> delegate = GetComponent<IViewShowHideDelegate>()) {
        delegate->BeginViewDelegateShow();
    } else {
        OnShowComplete();
    }
}

void ViewShowHideHelper::OnShowComplete() {
    // A show that completes late, after hiding has begun, must not return the view to idle or make
    // it interactive again.
    if (_currentState >= ViewStateHiding) {
        return;
    }
    if (DisableInteractivityOnShow) {
        SetInteractable(true);
    }
    Enter(ViewStateIdle, &IViewShowEndSubscriber::OnViewShowEnd);
}

void ViewShowHideHelper::DoHideView() {
    if (IsDestroyed()) {
        return;
    }
    // Stopped first, or a show requested in the same frame would begin its animation after the
    // hide.
    _showInternalCoroutine.Stop();
    Enter(ViewStateHiding, &IViewHideBeginSubscriber::OnViewHideBegin);
    SetInteractable(false);
    const Ref<IViewShowHideDelegate> delegate = GetComponent<IViewShowHideDelegate>();
    if (delegate && ParentViewManager() && GetGameObject()->ActiveSelf()) {
        delegate->BeginViewDelegateHide(true);
    } else {
        OnHideComplete();
    }
}

void ViewShowHideHelper::OnHideComplete() {
    if (ParentViewManager()) {
        _parentViewManager->DetachView(GetGameObject());
        // If detaching disables the object, OnDisable has just queued another hide end;
        // ViewHideEnd stops that one before it reports, so subscribers hear the end once.
        ViewHideEnd();
    }
}

void ViewShowHideHelper::ViewHideEnd() {
    StopPendingHideEnd();
    Enter(ViewStateHidden, &IViewHideEndSubscriber::OnViewHideEnd);
}

void ViewShowHideHelper::ViewDismiss() {
    Enter(ViewStateDismissed, &IViewDismissSubscriber::OnViewDismiss);
}

void ViewShowHideHelper::StopPendingHideEnd() {
    if (_viewHideCoroutine) {
        std::exchange(_viewHideCoroutine, nullptr)->Stop();
    }
}

void ViewShowHideHelper::SetInteractable(bool interactable) {
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
        group && !ObjectName().ends_with("Dialog Underlay")) {
        group->SetInteractable(interactable);
    }
}

DESCRIBE(ViewShowHideHelper) {
    FIELD(DisableInteractivityOnShow);
    HANDLER(DoShowView);
    HANDLER(DoHideView);
}

} // namespace velmora
