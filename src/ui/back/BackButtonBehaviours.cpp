/*
 * Connects views to the back key manager. A view's behaviour pushes its handler when the show
 * begins, holds back a press until the show ends, then acts, and removes the handler on dismissal.
 * Subclasses decide what acting means: hiding the view, raising an event or running a callback.
 */
#include "ui/back/BackButtonBehaviours.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/widgets/Button.h"
#include "services/input/DebounceManager.h"
#include "ui/views/ViewShowHideHelper.h"

namespace velmora {

// A button whose dialog is already closing is not interactable, so a second press cannot run its handlers again.
void AndroidBackButton::Invoke() {
    if (GetGameObject()->ActiveInHierarchy()) {
        GetComponent<Button>()->Click();
    }
}

void ViewBackBehaviour::Awake() {
    // Without a helper no show events will come, so the behaviour takes the key and accepts
    // presses at once.
    if (const Ref<ViewShowHideHelper> helper = GetComponent<ViewShowHideHelper>()) {
        helper->Subscribe(this);
    } else {
        _canPress = true;
        AndroidBackButtonManager::Push(Handler());
    }
}

void ViewBackBehaviour::OnViewShowBegin(Ref<GameObject>) {
    _delayedClose = _canPress = false;
    // Removing first leaves a single entry and moves it to the top when the view is shown again.
    AndroidBackButtonManager::Remove(Handler());
    AndroidBackButtonManager::Push(Handler());
}

void ViewBackBehaviour::OnViewShowEnd(Ref<GameObject>) {
    _canPress = true;
    // The flag is cleared before acting, so a held press is spent once.
    if (std::exchange(_delayedClose, false)) {
        OnBackButtonPressed();
    }
}

void ViewBackBehaviour::OnViewDismiss(Ref<GameObject>) {
    AndroidBackButtonManager::Remove(Handler());
}

void ViewBackBehaviour::OnBackButtonPressed() {
    if (_canPress) {
        Act();
    } else {
        // Several presses during the show leave one flag and so cause one action.
        _delayedClose = true;
    }
}

void AndroidBackDefaultHideBehavior::Act() {
    // Cleared before hiding, so a further press does not hide the view twice. Such a press only
    // sets the delayed flag, which the next show resets.
    _canPress = false;
    GetComponent<ViewShowHideHelper>()->DoHideView();
}

void AndroidBackButtonCallbackBehaviour::Wire(const Ref<GameObject>& view,
                                              const Ref<IAndroidBackButtonCallbackHandler>& handler) {
    if (handler) {
        // Reusing an existing behaviour means that wiring again replaces the callback and does not
        // add a second one.
        GetOrAddComponent<AndroidBackButtonCallbackBehaviour>(view)->SetCallback(
            Bind(handler, &IAndroidBackButtonCallbackHandler::Invoke));
    } else if (!view->GetComponent<IAndroidBackButtonCallbackHandler>()) {
        // Reached when no handler was passed and the view has none of its own; a view with its own
        // handler is left untouched.
        GetOrAddComponent<AndroidBackDefaultHideBehavior>(view);
    }
}

void AndroidBackButtonCallbackBehaviour::OnBackButtonPressed() {
    // A press within the pause is dropped here and not held for the end of the show.
    if (DebounceManager::Instance().HasDelayElapsed()) {
        DebounceManager::Instance().TouchUp();
        DebounceManager::Instance().EndWhenGone(GetGameObject());
        ViewBackBehaviour::OnBackButtonPressed();
    }
}

DESCRIBE(AndroidBackNoOpBehavior) {}

DESCRIBE(AndroidBackDeselectBehaviour) {}

DESCRIBE(AndroidBackButton) {}

DESCRIBE(ViewBackBehaviour) {}

DESCRIBE(AndroidBackDefaultHideBehavior) {}

DESCRIBE(AndroidBackButtonCallbackEventBehaviour) {
    FIELD(_event);
}

DESCRIBE(AndroidBackButtonCallbackBehaviour) {}

} // namespace velmora
