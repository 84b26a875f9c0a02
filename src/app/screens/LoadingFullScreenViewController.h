#pragma once

#include "engine/scene/Routine.h"
#include "ui/views/ViewEvents.h"

#include <string>

namespace velmora {

class CoroutineHelper;
class Popup;

/// Covers the screen while the caller's work runs, then uncovers it. A request made while another cover is waiting or
/// showing is dropped. A cover that is still there after 20 s is reported and taken away.
class LoadingFullScreenViewController : public Object, public IViewShowEndSubscriber, public IViewDismissSubscriber {
public:
    /// Any of these may be empty. `alternateController` is the suffix of the animator that chooses the art.
    LoadingFullScreenViewController(Routine loadingCompleteCoroutine, Action<> showCompletedAction,
                                    Action<> hideCompletionAction, std::string alternateController);
    ~LoadingFullScreenViewController() override;

    void Present();

    void OnViewShowEnd(Ref<GameObject> view) override;
    void OnViewDismiss(Ref<GameObject> view) override;

    bool ForcePortrait = false;

private:
    Action<> ShowStep() { return BindOwning(this, &LoadingFullScreenViewController::ShowView); }
    void ShowView();
    void OnCreated(Ref<Popup> popup);
    Routine HideAfterCompletionCoroutine();
    void OnStuck();

    Ref<Popup> _popup;
    Routine _completionCoroutine;
    Action<> _showCompletionAction;
    Action<> _hideCompletionAction;
    std::string _alternateController;
    Ptr<CoroutineHelper> _failsafeCoroutine;

    // How far each step has come, for the report of a stuck cover.
    int _trackingShowView = 0;
    int _trackingHideAfterCompletion = 0;
    int _trackingOnViewDismiss = 0;
    int _trackingOnViewShowEnd = 0;
};

} // namespace velmora
