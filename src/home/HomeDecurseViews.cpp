#include "home/HomeDecurseViews.h"

#include "config/player/PlayerLevel.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeEvents.h"
#include "home/HomeHUDControl.h"
#include "home/camera/HomeCamera.h"
#include "home/decurse/DecurseViewController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

/// Below this level two finished cells call for the play button's arrow.
constexpr int kArrowLevel = 6;

} // namespace

void HomeDecurseViews::ActivateDecurseView(const Ptr<DecurseViewController>& controller) {
    if (const Ptr<DecurseViewController> previous = std::exchange(_activeDecurseView, controller);
        previous && previous != controller) {
        previous->Cleanup();
    }
    Owner().RoomCells().HideAllCTA();
    // The hint to tap the first cell gives way to the dialog it led to; the next refresh brings it back if need be.
    Owner().HUDControl().HideHUDTutorialFTUE();
    Raise(DragDialogOpened{});
}

void HomeDecurseViews::DeactivateDecurseView(bool requiresRefresh) {
    const Ptr<DecurseViewController> active = std::exchange(_activeDecurseView, nullptr);
    if (!active) {
        return;
    }
    active->Cleanup();
    if (requiresRefresh) {
        Owner().Refresh(true, true);
    }
}

void HomeDecurseViews::ExitFocusAndRefreshCells() {
    // The part lives as long as the home that the call is bound to.
    Owner().GetHomeCameraRig().ExitSmartFocus(Bind(&Owner(), [this] {
        if (!ViewPresentationManager::Instance().IsPresenting()) {
            Owner().RoomCells().RefreshCells();
        }
    }));
}

bool HomeDecurseViews::ShouldShowTutorialArrow() const {
    if (PlayerLevel() >= kArrowLevel) {
        return _showTutorialPlayArrow;
    }
    return _showTutorialPlayArrow || _decursedCellsInPlay > 1;
}

} // namespace velmora
