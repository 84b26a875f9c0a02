/*
 * Takes one presentation from its stack entry to its end. ShowView asks the main view manager for
 * the template, OnCreated sets the view up and shows it, and OnViewDismiss lets go of it again.
 * Until the view exists the controller holds the request in _load, afterwards the view in _role. A
 * failed load, a cancelled one and a dismissal all go through RemoveShowStep, which names the
 * entry by making an equal one with ShowStep.
 */
#include "ui/dialogs/BasicDialogViewController.h"

#include "services/telemetry/Breadcrumbs.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/views/ViewManager.h"

namespace velmora {

void PresentedViewController::ShowView() {
    BeforeShow();
    // The entry is taken out before OnFailed runs, so code called from there no longer counts this
    // presentation as waiting or shown.
    auto fail = BindOwning(this, [this] {
        RemoveShowStep();
        OnFailed();
    });
    _load = ViewManagerExtensions::Create<ViewRole>(ViewManager::Main(), _prefabName,
                                                    BindOwning(this, &PresentedViewController::OnCreated), fail);
}

void PresentedViewController::OnCreated(Ref<ViewRole> role) {
    // From here IsLoading answers false, so a dismissal during the setup goes to the view and not
    // to a finished load.
    _load = {};
    _role = role;
    role->SetObjectActive(true);
    Configure(role->GetGameObject());
    // Subscribing only after Configure means that a hide during the setup sends no dismissal here,
    // so the check below makes that call itself.
    role->SubscribeToViewEvents(this);
    // A view may have hidden itself while it was being set up.
    if (role->ShowHideHelper()->HasStateCompleted(ViewState::ViewStateHiding)) {
        OnViewDismiss(role->GetGameObject());
    } else if (!role->ShowHideHelper()->HasStateCompleted(ViewState::ViewStateIdle)) {
        // Not reached when the setup has already brought the view to idle.
        role->Show();
    }
}

void PresentedViewController::Dismiss() {
    if (_role) {
        _role->Hide();
    }
}

bool PresentedViewController::IsWaitingOrShown() {
    return ViewPresentationManager::IsInstantiated() && ViewPresentationManager::Instance().Contains(ShowStep());
}

void PresentedViewController::CancelLoad() {
    // The stack's entry may be the last owner, so this reference keeps the object alive until the
    // method returns.
    const Ptr<PresentedViewController> self = this;
    std::exchange(_load, {}).Cancel();
    RemoveShowStep();
}

void PresentedViewController::OnViewDismiss(Ref<GameObject>) {
    const Ptr<PresentedViewController> self = this;
    RemoveShowStep();
    // _role is emptied before OnDismissed, so a handler that calls Dismiss again finds no view to
    // hide.
    if (const Ref<ViewRole> role = std::exchange(_role, nullptr)) {
        role->UnsubscribeToViewEvents(this);
    }
    OnDismissed();
}

void PresentedViewController::RemoveShowStep() {
    if (ViewPresentationManager::IsInstantiated()) {
        ViewPresentationManager::Instance().Remove(ShowStep());
    }
}

void PresentedViewController::WireBackButton(const Ref<GameObject>& root,
                                             const Ref<IAndroidBackButtonCallbackHandler>& handler) {
    AndroidBackButtonCallbackBehaviour::Wire(root, handler);
}

void detail::NotePopup(const std::type_info& view, std::string_view step, const std::string& prefabName) {
    Breadcrumbs::Add(Format("BasicPopupViewController<{0}>.{1}: {2}", TypeName(view), step,
                            prefabName.empty() ? "[empty]" : prefabName));
}

void detail::ReportMissingView(bool isPopup, const std::string& prefabName) {
    // The words about view creation belong to the dialog text alone, since the conditional takes
    // the whole sum as its last operand.
    Log::Exception(std::runtime_error(isPopup ? "BasicPopupViewController missing prefab: " + prefabName
                                              : "BasicDialogViewController missing prefab: " + prefabName +
                                                    " or encountered an exception in view creation"));
}

} // namespace velmora
