#include "home/HomeController.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "engine/graphics/Camera.h"
#include "home/HomeEvents.h"
#include "home/camera/UniversalCameraController.h"
#include "home/completion/RoomCompleteCameraController.h"
#include "home/rooms/FeatureRooms.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/RewardsQueue.h"
#include "render/pipeline/RenderSystem.h"

namespace velmora {

namespace {

/// Below this level two finished cells call for the play button's arrow.
constexpr int kArrowLevel = 6;

/// A finished career room found at start-up leads to the list of rooms once, after the popups before it.
bool ShowQueuedRoomSelection() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->ShowRoomSelectionIfNeeded();
}

CONTRIBUTE(HomePopups, 1100, "room selection",
           {.stage = HomePopups::Stage::High, .show = &ShowQueuedRoomSelection, .followsThePlayer = true});

} // namespace

void HomeController::ShowHUD() {
    if (_homeCamera->IsAnimating()) {
        if (!_delayedShowHudRoutine.IsRunning()) {
            _delayedShowHudRoutine = StartCoroutine(DelayedShowHUD());
            Log::Info("Delay ShowHUD");
        }
        Log::Info("Ignoring ShowHUD because camera is animating");
        return;
    }
    if (IsShowingConversation()) {
        return;
    }
    if (const Ref<HUDView> hud = HUD()) {
        hud->ShowHUD();
    }
}

Routine HomeController::DelayedShowHUD() {
    RefreshCells();
    do {
        co_yield WaitForEndOfFrame();
    } while (_homeCamera->IsAnimating());
    _delayedShowHudRoutine = {};
    ShowHUD();
    RefreshCells();
}

void HomeController::HideHUD() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->HideHUD(false, false);
    }
    std::exchange(_delayedShowHudRoutine, {}).Stop();
}

void HomeController::HideRestOfHUD() {
    // TODO(home-hud): the HUD puts away what the drag dialog leaves of it.
}

void HomeController::RefreshHudOnExpansionBuild(bool resetDIYRotation) {
    if (const Ref<HUDView> hud = HUD()) {
        hud->RefreshOnExpansionBuild(resetDIYRotation, _previousDIYPlacementExpansionId != 0);
    }
}

void HomeController::ShowFlythroughSkipButton() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->ShowFlythroughSkipButton();
    }
}

void HomeController::HideFlythroughSkipButton() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->HideFlythroughSkipButton();
    }
}

void HomeController::UpdateHUDTutorialFTUE() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->UpdateTutorialFTUE();
    }
}

void HomeController::HideHUDTutorialFTUE() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->HideTutorialFTUE();
    }
}

bool HomeController::IsShowingTutorialFTUE() const {
    const Ref<HUDView> hud = HUD();
    return hud && hud->IsShowingTutorialFTUE();
}

void HomeController::HideSecondaryExpansionTutorial() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->HideSecondaryExpansionTutorial();
    }
}

void HomeController::ResetHideSecondaryExpansionTutorial() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->ResetHideSecondaryExpansionTutorial();
    }
}

void HomeController::ShowRoomSelection() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->ShowRoomSelection();
    }
}

void HomeController::ShowRoomCompleteDialog() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->ShowRoomCompleteDialog();
    }
}

bool HomeController::ShowRoomSelectionIfNeeded() {
    if (!_queueRoomSelection) {
        return false;
    }
    if (FeatureRooms::HoldsRoomSelection()) {
        return false;
    }
    ShowRoomSelection();
    _queueRoomSelection = false;
    return true;
}

bool HomeController::ShowQueuedQuestToaster() {
    if (!QueuedQuestToaster) {
        return false;
    }
    QueuedQuestToaster = false;
    return false;
}

bool HomeController::ShowQueuedShowPopupAction() {
    if (!QueuedShowPopupAction) {
        return false;
    }
    std::exchange(QueuedShowPopupAction, {})();
    return true;
}

bool HomeController::ShouldShowTutorialArrow() const {
    if (App::User().Level() >= kArrowLevel) {
        return _showTutorialPlayArrow;
    }
    return _showTutorialPlayArrow || _decursedCellsInPlay > 1;
}

// TODO(home-hud): the pickups fly from here, once the HUD is in place when the home shows; until then the HUD flies
// them itself as it appears, and the story's bonus flies them when it pays.
void HomeController::PresentRewardsQueueIfNeeded() {
    _decursedCellsInPlay = 0;
    Raise(RewardsQueuePresented{});
}

void HomeController::PlayCompletionAnimation() {
    const Ref<UniversalCameraController> rail = _homeCamera->cameraController;
    if (rail && rail->HasFlythroughData()) {
        _playingCompletionAnimation = true;
        StartCoroutine(PlayUniversalCameraFlythroughRoutine(rail));
        return;
    }
    const Ref<RoomCompleteCameraController> camera =
        _roomRootObject ? _roomRootObject->GetComponentInChildren<RoomCompleteCameraController>(true) : nullptr;
    if (camera) {
        _playingCompletionAnimation = true;
        camera->Play();
    }
}

Routine HomeController::PlayUniversalCameraFlythroughRoutine(Ref<UniversalCameraController> cameraController) {
    HideAllCTA();
    HideHUD();
    ShowFlythroughSkipButton();
    const auto done = New<bool>(false);
    cameraController->StartCoroutine(cameraController->PlayFlythrough([done] { *done = true; }));
    while (!*done && cameraController && cameraController->Enabled() &&
           cameraController->GetGameObject()->ActiveInHierarchy()) {
        RenderSystem::Instance().RestartAutoPause();
        co_yield NextFrame();
    }
    Refresh(false, true);
    HideAllCTA();
    HideFlythroughSkipButton();
    _playingCompletionAnimation = false;
    co_yield NextFrame();
    CellChanged();
    co_yield NextFrame();
    GotoQuestNextStep();
}

void HomeController::EndFlythrough() {
    const Ref<UniversalCameraController> rail = _homeCamera->cameraController;
    if (rail && rail->IsPlayingFlythrough()) {
        rail->StopFlythrough();
        return;
    }
    const Ref<GameObject> room = _activeExpansionObject ? _activeExpansionObject : _roomRootObject;
    if (const Ref<RoomCompleteCameraController> camera =
            room ? room->GetComponentInChildren<RoomCompleteCameraController>(true) : nullptr) {
        camera->EndAnimation();
    }
}

} // namespace velmora
