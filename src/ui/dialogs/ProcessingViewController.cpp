/*
 * Keeps one busy dialog at a time behind static calls that share the weak `current`. Present sets
 * it, and OnDismissed, OnFailed or an early Dismiss clears it, after which a new dialog can be
 * presented. The back key reaches the controller through the behaviour that Configure adds to the
 * dialog's root.
 */
#include "ui/dialogs/ProcessingViewController.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/text/LocalizableText.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Weak, so that a scene load, which empties the presentation stack, leaves none current.
Global<Ref<ProcessingViewController>> current;

/// The busy dialog keeps the back key from the screens under it, and answers it only where its wait may be left.
class ProcessingBackBehaviour : public AndroidBackNoOpBehavior {
    DESCRIBED(ProcessingBackBehaviour, AndroidBackNoOpBehavior)

    void Invoke() override {
        if (const Ptr<ProcessingViewController> controller = *current) {
            controller->BackPressed();
        }
    }
};

DESCRIBE(ProcessingBackBehaviour) {}

} // namespace

void ProcessingViewController::Present(const std::string& dialogName) {
    if (!*current) {
        const auto controller = New<ProcessingViewController>(dialogName);
        *current = controller;
        ViewPresentationManager::Instance().Push(controller->ShowStep());
    }
}

void ProcessingViewController::Dismiss() {
    const Ptr<ProcessingViewController> controller = *current;
    // A role means that the view is there, and the base class takes it down. Without one the load
    // is called off, and `current` is cleared by hand first.
    if (controller && controller->_role) {
        controller->PresentedViewController::Dismiss();
    } else if (controller) {
        *current = nullptr;
        controller->CancelLoad();
    }
}

void ProcessingViewController::AddendText(const std::string& text) {
    const Ref<ViewRole> dialog = *current ? (*current)->_role : nullptr;
    const Ref<FontController> label = dialog ? dialog->GetComponentInChildren<FontController>() : nullptr;
    if (!label) {
        return;
    }
    if (const Ref<LocalizableText> localized = dialog->GetComponentInChildren<LocalizableText>()) {
        localized->SetLocalizationKey("");
    }
    // Built anew from the localized word, so a second call replaces the first text and does not
    // add to it.
    label->SetText(Localize("PROCESSING:PROCESSING") + " " + text);
}

void ProcessingViewController::LetBackLeave(Action<> left) {
    if (const Ptr<ProcessingViewController> controller = *current) {
        controller->_left = std::move(left);
    }
}

void ProcessingViewController::BackPressed() {
    if (!_left) {
        return;
    }
    // Emptied before Dismiss, so that a second press finds nothing to call, and held in a local,
    // so that the call does not depend on the controller outliving its dismissal.
    const Action<> left = std::exchange(_left, {});
    Dismiss();
    left.InvokeIfSet();
}

void ProcessingViewController::Configure(const Ref<GameObject>& root) {
    GetOrAddComponent<ProcessingBackBehaviour>(root);
    if (const Ref<Dialog> dialog = root->GetComponent<Dialog>()) {
        dialog->hidesDialogsBelow = false;
    }
}

void ProcessingViewController::OnDismissed() {
    *current = nullptr;
}

void ProcessingViewController::OnFailed() {
    *current = nullptr;
    detail::ReportMissingView(false, _prefabName);
}

} // namespace velmora
