#include "home/HomeController.h"
#include "home/HomeEvents.h"
#include "home/decurse/DecurseViewController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

void HomeController::ActivateDecurseView(const Ptr<DecurseViewController>& controller) {
    if (const Ptr<DecurseViewController> previous = std::exchange(_activeDecurseView, controller);
        previous && previous != controller) {
        previous->Cleanup();
    }
    HideAllCTA();
    // The hint to tap the first cell gives way to the dialog it led to; the next refresh brings it back if need be.
    HideHUDTutorialFTUE();
    Raise(DragDialogOpened{});
}

void HomeController::DeactivateDecurseView(bool requiresRefresh) {
    const Ptr<DecurseViewController> active = std::exchange(_activeDecurseView, nullptr);
    if (!active) {
        return;
    }
    active->Cleanup();
    if (requiresRefresh) {
        Refresh(true, true);
    }
}

void HomeController::ExitFocusAndRefreshCells() {
    _homeCamera->ExitSmartFocus(Bind(this, [this] {
        if (!ViewPresentationManager::Instance().IsPresenting()) {
            RefreshCells();
        }
    }));
}

} // namespace velmora
