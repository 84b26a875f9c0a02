#pragma once

#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

struct AppUpdateOptions {
    /// The dialog cannot be closed.
    bool IsRequiredUpgrade = false;
    /// This version of the app is being retired.
    bool IsSunset = false;
    /// The store page to open in place of the app's own.
    std::string PlayStoreIdentifierOverride;
};

/// Asks the player to fetch a newer version from the platform's store.
class AppUpdateDialogViewController : public PresentedViewController {
public:
    static void Present(AppUpdateOptions options);

    explicit AppUpdateDialogViewController(AppUpdateOptions options);

    bool IsRequiredUpgrade() const { return _options.IsRequiredUpgrade; }
    void GoToStore();

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnFailed() override { detail::ReportMissingView(false, _prefabName); }

    AppUpdateOptions _options;
};

class AppUpdateDialogView : public Component {
    DESCRIBED(AppUpdateDialogView, Component)

public:
    void Configure(const Ref<AppUpdateDialogViewController>& controller);

private:
    void GoToStore() { _controller->GoToStore(); }

    Ref<AppUpdateDialogViewController> _controller;
    Ref<GameObject> _closeButton;
};

} // namespace velmora
