/*
 * Runs one loading cover from request to clean-up. Present queues a step on the presentation
 * stack; ShowView then loads the popup and starts the failsafe timer, and OnCreated dresses the
 * popup and shows it. The end of the show animation starts the caller's routine, whose end hides
 * the popup. OnViewDismiss frees the place on the stack and tells the caller. The tracking numbers
 * record how far each step came, and only OnStuck reads them.
 */
#include "app/screens/LoadingFullScreenViewController.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/screens/LoadingFullScreenView.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/assets/DeferredUnload.h"
#include "messages/user/SessionMessage.h"
#include "services/audio/AudioController.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/dialogs/Dialog.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

// Counted from ShowView, so time spent waiting on the stack is left out. The caller's routine is
// included: work that takes longer loses its cover while it still runs.
constexpr float kFailsafeSeconds = 20;

} // namespace

LoadingFullScreenViewController::LoadingFullScreenViewController(Routine loadingCompleteCoroutine,
                                                                 Action<> showCompletedAction,
                                                                 Action<> hideCompletionAction,
                                                                 std::string alternateController)
    : _completionCoroutine(std::move(loadingCompleteCoroutine)),
      _showCompletionAction(std::move(showCompletedAction)),
      _hideCompletionAction(std::move(hideCompletionAction)),
      _alternateController(std::move(alternateController)) {}

LoadingFullScreenViewController::~LoadingFullScreenViewController() = default;

void LoadingFullScreenViewController::Present() {
    ViewPresentationManager::Instance().PushUnique<LoadingFullScreenViewController>(ShowStep());
}

void LoadingFullScreenViewController::ShowView() {
    _trackingShowView = 1;
    // Read only at this point, so ForcePortrait has to be set before the step runs, best before
    // Present.
    const char* path = ForcePortrait ? "puzzle_ui/Dialogs/LoadingFullScreenDialog_Portrait"
                                     : "puzzle_ui/Dialogs/LoadingFullScreenDialog";
    ViewManagerExtensions::Create<Popup>(ViewManager::Main(), path,
                                         BindOwning(this, &LoadingFullScreenViewController::OnCreated));
    _failsafeCoroutine = CoroutineHelper::DoAfterDelay(kFailsafeSeconds, Bind(this, [this](bool stopped) {
                                                           if (!stopped) {
                                                               OnStuck();
                                                           }
                                                       }));
}

void LoadingFullScreenViewController::OnCreated(Ref<Popup> popup) {
    _popup = popup;
    _trackingShowView = 2;
    AudioController::Instance().PlaySFX("sound/sfx/sfx_loading_transition/sfx_loading_transition.wav");
    // Subscribed before the popup is shown, since the end of its show animation is what starts the
    // caller's work.
    popup->SubscribeToViewEvents(this);
    popup->GetGameObject()->AddComponent<AndroidBackNoOpBehavior>();
    if (const auto view = popup->GetComponent<LoadingFullScreenView>(); view && !_alternateController.empty()) {
        _trackingShowView = 3;
        view->SwitchToAnimatorWithSuffix(_alternateController);
    }
    _trackingShowView = 5;
    CoroutineHelper::WaitOneFrame(Bind(this, [this] {
        // The popup may have gone during the frame's wait.
        if (_popup) {
            _popup->Show();
            _trackingShowView = 6;
        }
    }));
}

void LoadingFullScreenViewController::OnViewShowEnd(Ref<GameObject>) {
    _trackingOnViewShowEnd = 2;
    // Taken out of the field before it runs, so a repeated event cannot invoke it twice.
    std::exchange(_showCompletionAction, {}).InvokeIfSet();
    _trackingOnViewShowEnd = 3;
    _popup->StartCoroutine(HideAfterCompletionCoroutine());
    _trackingOnViewShowEnd = 4;
}

Routine LoadingFullScreenViewController::HideAfterCompletionCoroutine() {
    _trackingHideAfterCompletion = 2;
    if (_completionCoroutine) {
        // Waits for the caller's whole routine; without one the popup hides at once.
        co_yield _popup->StartCoroutine(_completionCoroutine);
    }
    _trackingHideAfterCompletion = 3;
    _popup->Hide();
    _trackingHideAfterCompletion = 4;
}

void LoadingFullScreenViewController::OnViewDismiss(Ref<GameObject>) {
    // Keeps this object alive to the end of the method, as removing the step may drop the last
    // other reference to it.
    const Ptr<LoadingFullScreenViewController> self = this;
    _trackingOnViewDismiss = 1;
    if (_popup) {
        _popup->UnsubscribeToViewEvents(this);
    }
    if (ViewPresentationManager::IsInstantiated()) {
        // Comes before the hide action, so that a new cover presented from that action is not
        // dropped as a duplicate. ShowStep builds a new action, which must compare equal to the
        // one pushed.
        ViewPresentationManager::Instance().Remove(ShowStep());
    }
    _trackingOnViewDismiss = 2;
    std::exchange(_hideCompletionAction, {}).InvokeIfSet();
    // The timer's callback gets stopped as true and so does not report a cover that ended
    // normally.
    _failsafeCoroutine->Stop();
    // Its tips and emblem show the board's pieces, whose atlas pages nothing else at home holds; the clean-up on the
    // way home ran while it was still up.
    Assets::UnloadUnusedAtEndOfFrame();
    _trackingOnViewDismiss = 4;
}

void LoadingFullScreenViewController::OnStuck() {
    Tracker::Instance().TrackClientError(
        "fullscreenLoadingStuck", PlayerLevel(), ViewPresentationManager::Instance().ToString(),
        UserAccount().IsNewPuzzleEngineAndEconomy() ? "1" : "0", _alternateController, App::Session()->id,
        _trackingShowView, _trackingHideAfterCompletion, _trackingOnViewDismiss, _trackingOnViewShowEnd);
    if (_popup) {
        _popup->Hide();
    }
}

} // namespace velmora
