/*
 * Keeps a step's view above the puzzle screen and manages the subscription to orientation changes.
 * Either the view or the screen may be ready first, so SetupRootView is reached both from the
 * screen's signal and from the derived components once their view has loaded.
 */
#include "puzzle/tutorial/TutorialComponent.h"

#include "puzzle/control/GameController.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "ui/orientation/DeviceOrientationEventManager.h"
#include "ui/views/ViewRoles.h"

namespace velmora {

void TutorialComponent::Awake() {
    PuzzleViewController::OnPuzzleViewInitialized() += Bind(this, &TutorialComponent::SetupRootView);
}

void TutorialComponent::OnDisable() {
    FollowOrientation(false);
    PuzzleViewController::OnPuzzleViewInitialized() -= Bind(this, &TutorialComponent::SetupRootView);
}

void TutorialComponent::SetupRootView(Ref<RootView> rootView) {
    // Does nothing until both exist; the later arrival calls again.
    if (const Ref<GameObject> view = ViewObject(); view && rootView) {
        rootView->MoveAboveRoot(view);
    }
}

Ref<RootView> TutorialComponent::PuzzleRootView() {
    if (!GameController::IsInstantiated()) {
        return nullptr;
    }
    const Ptr<PuzzleViewController> screen = GameController::Instance().GetPuzzleViewController();
    const Ref<PuzzleView> view = screen ? screen->GetPuzzleView() : nullptr;
    return view ? view->GetComponent<RootView>() : nullptr;
}

void TutorialComponent::FollowOrientation(bool follow) {
    // With no manager there is nothing to unsubscribe from, so Instance() is left alone.
    if (!DeviceOrientationEventManager::IsInstantiated() && !follow) {
        return;
    }
    Signal<>& changed = DeviceOrientationEventManager::Instance().DeviceOrientationChanged;
    // Removing first keeps a single handler when following is requested twice.
    changed -= Bind(this, &TutorialComponent::OnDeviceOrientationChanged);
    if (follow) {
        changed += Bind(this, &TutorialComponent::OnDeviceOrientationChanged);
    }
}

DESCRIBE(TutorialComponent) {}

} // namespace velmora
