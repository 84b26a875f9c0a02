/*
 * Adds what a popup or dialog needs as it is shown, and keeps the underlay of the dialog's manager
 * in step. Showing a dialog and beginning to hide it both lead to UpdateUnderlay. The helpers at
 * the end fade a view out and tell whether a handler belongs to a dialog in sight.
 */
#include "ui/dialogs/Dialog.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/canvas/RectTransform.h"
#include "services/telemetry/TelemetryViewLifecycleHelper.h"
#include "ui/behaviours/Fades.h"
#include "ui/dialogs/CoveredDialogFade.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/dialogs/ShownDialogs.h"

namespace velmora {

void Popup::Show() {
    GetOrAddComponent<TelemetryViewLifecycleHelper>(GetGameObject());
    ViewRole::Show();
}

void Dialog::Show() {
    GetOrAddComponent<TelemetryViewLifecycleHelper>(GetGameObject());
    if (GetComponent<RectTransform>()) {
        GetOrAddComponent<CoveredDialogFade>(GetGameObject());
    }
    ViewRole::Show();
    // The coroutine runs on this component, so it is started only if the component is still active
    // after ViewRole::Show.
    if (IsActiveAndEnabled()) {
        StartCoroutine(CoroutineHelper::WaitOneFrameCoroutine(Bind(this, &Dialog::UpdateUnderlay)));
    }
}

void Dialog::OnViewHideBegin(Ref<GameObject>) {
    UpdateUnderlay();
}

void Dialog::UpdateUnderlay() {
    DialogUnderlay::UpdateUnderlay(ParentViewManager());
}

void DialogUtil::FadeOutAndHide(const Ref<Component>& view) {
    // `view` has to sit on the root itself, as the ViewRole is looked up on the same object and
    // not on a parent.
    const Ref<GameObject> root = view->GetGameObject();
    root->GetComponent<ViewRole>()->Hide();
    GetOrAddComponent<FadeOutAndSelfDestruct>(root);
}

// A handler whose target is no component gives false, and so does one on an inactive object.
bool DialogUtil::BelongsToShownDialog(const Action<>& handler) {
    const Ref<Component> component = handler.Target().As<Component>();
    if (!component || !component->GetGameObject()->ActiveInHierarchy()) {
        return false;
    }
    const Ref<Dialog> dialog = component->GetComponentInParent<Dialog>();
    return dialog && dialog->GetGameObject()->ActiveInHierarchy();
}

DESCRIBE(Popup) {}

DESCRIBE(Dialog) {}

DESCRIBE(ReusableDialog) {}

} // namespace velmora
