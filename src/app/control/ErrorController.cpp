/*
 * Keeps a bounded history of log lines and shows an exception to the player as a dialog. Lines
 * enter through LogCallback; an exception also starts the removal of the login screen and, if the
 * main view manager exists, opens the dialog. _showingError is set as the dialog opens and cleared
 * once it is dismissed.
 */
#include "app/control/ErrorController.h"

#include "app/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

constexpr size_t kLongestHistory = 1500;
constexpr int kLinesDropped = 100;

} // namespace

void ErrorController::LogCallback(const std::string& condition, const std::string& /*stackTrace*/, LogLevel type) {
    // While the dialog is up, further exceptions only go into the history.
    if (type == LogLevel::Exception && !_showingError) {
        StartCoroutine(RemoveLoginScreen());
        if (GameObject::Find(ViewManager::MainViewManagerName)) {
            ShowException();
        }
    }
    LogHistory.push_back(Format("{0}: {1}", type, condition));
    // The 1501st line drops the oldest 100 and leaves 1401, so the vector is not shifted for every
    // new line.
    if (LogHistory.size() > kLongestHistory) {
        LogHistory.erase(LogHistory.begin(), LogHistory.begin() + kLinesDropped);
    }
}

/// The player is told plainly that something failed; what failed, in the words of the code, stays in the log.
void ErrorController::ShowException() {
    // Set before the dialog is built, so that an exception logged meanwhile cannot open a second
    // one.
    _showingError = true;
    const auto dialog = MessageViewController::Present({.header = Localize("ERROR_DIALOG:HEADER"),
                                                        .message = Localize("ERROR_DIALOG:BODY"),
                                                        .prefabName = "app/Dialogs/ErrorDialog",
                                                        .positiveButtonText = Localize("GENERIC:OK")});
    dialog->SetPostDismissCallback(Bind(this, [this] { _showingError = false; }));
}

/// It would cover the dialog.
Routine ErrorController::RemoveLoginScreen() {
    while (!GameObject::FindWithTag("LoginScreen")) {
        co_yield NextFrame();
    }
    Destroy(GameObject::FindWithTag("LoginScreen"));
}

DESCRIBE(ErrorController) {}

} // namespace velmora
