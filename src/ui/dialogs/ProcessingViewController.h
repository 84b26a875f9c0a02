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
    /// For a wait on something outside the game, such as a checkout in the browser, which may take as long as the
    /// player likes: the back key then closes the current busy dialog and calls `left`.
    static void LetBackLeave(Action<> left);

    explicit ProcessingViewController(std::string dialogName) : PresentedViewController(std::move(dialogName)) {}

    /// The back key's press on the dialog: it leaves the wait where that is allowed.
    void BackPressed();

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnDismissed() override;
    void OnFailed() override;

    Action<> _left;
};

} // namespace velmora
