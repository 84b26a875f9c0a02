/*
 * Shows the update or sunset dialog and opens the store page from it. Whether the upgrade is
 * required decides three things together: what the back button does, whether the close button
 * shows, and whether the dialog goes away on the way to the store.
 */
#include "app/screens/AppUpdateDialog.h"

#include "core/extensions/GameObjectExtensions.h"
#include "platform/ApplicationInfo.h"
#include "services/device/DeviceUtils.h"
#include "ui/back/BackButtonBehaviours.h"

namespace velmora {

void AppUpdateDialogViewController::Present(AppUpdateOptions options) {
    ViewPresentationManager::Instance().Push(New<AppUpdateDialogViewController>(std::move(options))->ShowStep());
}

// The base class is initialised before `_options`, so `options` is still whole when IsSunset is
// read.
AppUpdateDialogViewController::AppUpdateDialogViewController(AppUpdateOptions options)
    : PresentedViewController(options.IsSunset ? "features/Sunset/AppSunsetDialog" : "app/Dialogs/AppUpdateDialog"),
      _options(std::move(options)) {}

void AppUpdateDialogViewController::Configure(const Ref<GameObject>& root) {
    root->GetComponent<AppUpdateDialogView>()->Configure(this);
    if (IsRequiredUpgrade()) {
        root->AddComponent<AndroidBackNoOpBehavior>();
    } else {
        root->AddComponent<AndroidBackDefaultHideBehavior>();
    }
}

void AppUpdateDialogViewController::GoToStore() {
    // A required upgrade leaves the dialog up, so it is still there when the player returns from
    // the store.
    if (!IsRequiredUpgrade()) {
        Dismiss();
    }
    const std::string& other = _options.PlayStoreIdentifierOverride;
    DeviceUtils::Instance().ShowProduct(other.empty() ? ApplicationInfo::kIdentifier : other);
}

void AppUpdateDialogView::Configure(const Ref<AppUpdateDialogViewController>& controller) {
    _controller = controller;
    // The button is an optional field, hence the call that accepts a missing one.
    SetActiveIfNotNull(_closeButton, !controller->IsRequiredUpgrade());
}

DESCRIBE(AppUpdateDialogView) {
    OPTIONAL_FIELD(_closeButton);
    HANDLER(GoToStore);
}

} // namespace velmora
