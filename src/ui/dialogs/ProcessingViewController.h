#pragma once

#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

/// The busy dialog, which the back key does not close. One is current at a time, and others are dropped meanwhile.
class ProcessingViewController : public PresentedViewController {
public:
    static void Present(const std::string& dialogName = "app/Dialogs/ProcessingViewDialog");
    /// One that has not appeared yet never does.
    static void Dismiss();
    /// Shows a text after the word for "processing".
    static void AddendText(const std::string& text);

    explicit ProcessingViewController(std::string dialogName) : PresentedViewController(std::move(dialogName)) {}

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnDismissed() override;
    void OnFailed() override;
};

} // namespace velmora
