/*
 * Links the home with its HUD and the dialogs and animations shown over it. Calls to the HUD do
 * nothing while there is none, and ShowHUD puts itself off while the camera moves. Queued things,
 * such as the room selection, a popup action and rewards, wait in members until a popup check or a
 * coroutine takes them. PlayCompletionAnimation picks one of three animations for a finished room;
 * the garden sweep and the camera flight hide the HUD, wait for their end and finish in
 * EndCompletionAnimation, which leads back to ShowHUD. EndFlythrough cuts the running one short.
 */
#include "home/HomeController.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "engine/graphics/Camera.h"
#include "game/dialogs/LevelStartViewController.h"
#include "game/levels/PuzzleAtHome.h"
#include "home/HomeEvents.h"
#include "home/camera/UniversalCameraController.h"
#include "home/cells/CellBehaviour.h"
#include "home/completion/RoomCompleteCameraController.h"
#include "home/rooms/FeatureRooms.h"
#include "home/techart/GardenCompleteAnimationController.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/RewardsQueue.h"
#include "render/pipeline/RenderSystem.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

/// Below this level two finished cells call for the play button's arrow.
constexpr int kArrowLevel = 6;
/// The HUD's counters settle in before the pickups fly to them.
constexpr float kWaitBeforeRewards = 0.8f;

/// A finished career room found at start-up leads to the list of rooms once, after the popups before it.
bool ShowQueuedRoomSelection() {
    // The home is looked up on each call, as the registration below isn't tied to one; without a
    // home nothing is shown.
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->ShowRoomSelectionIfNeeded();
}

CONTRIBUTE(HomePopups, 1100, "room selection",
           {.stage = HomePopups::Stage::High, .show = &ShowQueuedRoomSelection, .followsThePlayer = true});

} // namespace

void HomeController::ShowHUD() {
    if (_homeCamera->IsAnimating()) {
        // However many calls arrive while the camera moves, only one routine waits to show the
        // HUD.
        if (!_delayedShowHudRoutine.IsRunning()) {
            _delayedShowHudRoutine = StartCoroutine(DelayedShowHUD());
            Log::Info("Delay ShowHUD");
        }
        Log::Info("Ignoring ShowHUD because camera is animating");
        return;
    }
    // During a conversation the call is dropped and not put off, so the HUD needs a new call once
    // the conversation is over.
    if (IsShowingConversation()) {
        return;
    }
    if (const Ref<HUDView> hud = HUD()) {
        hud->ShowHUD();
    }
}

Routine HomeController::DelayedShowHUD() {
    RefreshCells();
    // Waits for the end of at least one frame, even if the camera has already come to rest.
    do {
        co_yield WaitForEndOfFrame();
    } while (_homeCamera->IsAnimating());
    // The routine forgets its own handle before calling ShowHUD. Otherwise ShowHUD would take it
    // for a wait still running and couldn't start a new one if the camera were moving again.
    _delayedShowHudRoutine = {};
    ShowHUD();
    RefreshCells();
}

void HomeController::HideHUD() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->HideHUD(false, false);
    }
    // Cancels a ShowHUD that is still waiting for the camera, so that it can't undo this hide
    // later.
    std::exchange(_delayedShowHudRoutine, {}).Stop();
}

void HomeController::HideRestOfHUD() {
    if (const Ref<HUDView> hud = HUD()) {
        hud->HideRestOfHUD();
    }
}

void HomeController::RefreshHudOnExpansionBuild(bool resetDIYRotation) {
    if (const Ref<HUDView> hud = HUD()) {
        // The HUD learns only whether a previous placement room is set, with 0 counting as none,
        // and not which room it is.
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
    // The flag stays up while the selection is held back, so a later check can still show it.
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
    // The member is emptied before the action runs. The action can't run twice, and if it queues
    // another one, that one isn't wiped.
    std::exchange(QueuedShowPopupAction, {})();
    return true;
}

bool HomeController::PresentLevelStartDialog(bool checkHomeLTE, bool allowDuplicate, bool fromButtonPress) {
    // Only a button press is refused over another view; calls from code may present on top of one.
    if (fromButtonPress && ViewPresentationManager::Instance().IsPresenting()) {
        Log::Warning("Prevented PresentLevelStartDialog because a view is already presenting.");
        return false;
    }
    const auto levelStart = New<LevelStartViewController>();
    levelStart->puzzle = checkHomeLTE ? PuzzleAtHome::Get() : PuzzleAtHome::GetAnyRoom();
    // Without a next level (the content's levels all played) there is nothing to start.
    if (!levelStart->puzzle) {
        return false;
    }
    // Reached only when there is a level to start, so a refused call leaves the calls to action
    // and the play arrow as they were.
    HideAllCTA();
    levelStart->Present(allowDuplicate);
    _showTutorialPlayArrow = false;
    return true;
}

bool HomeController::ShouldShowTutorialArrow() const {
    // At level 5, two finished cells are enough to show the arrow; from level 6 on only the flag
    // counts.
    if (App::User().Level() >= kArrowLevel) {
        return _showTutorialPlayArrow;
    }
    return _showTutorialPlayArrow || _decursedCellsInPlay > 1;
}

void HomeController::PresentRewardsQueueIfNeeded() {
    const Ref<Camera> camera = GetHomeCamera();
    if (!camera || !camera->Enabled()) {
        // Without an enabled home camera the rewards are consumed with no flight, and neither the
        // cell count nor the event below follows.
        RewardsQueue::Instance().ConsumeAllDoobers();
        return;
    }
    if (!_flyQueuedRewardsRoutine.IsRunning()) {
        _flyQueuedRewardsRoutine = StartCoroutine(FlyQueuedRewardsOnceHUDShows());
    }
    // The count starts over, so the play arrow no longer rests on cells finished before this
    // point.
    _decursedCellsInPlay = 0;
    Raise(RewardsQueuePresented{});
}

Routine HomeController::FlyQueuedRewardsOnceHUDShows() {
    // The HUD may come late, for instance while the camera moves, so its state is polled and the
    // flight doesn't start blind.
    co_yield WaitUntil(Bind(this, [this] {
        const Ref<HUDView> hud = HUD();
        return hud && hud->IsShowingHUD();
    }));
    co_yield WaitForSeconds(kWaitBeforeRewards);
    // The coins stay queued until the last has left: a second flight before then would send them twice.
    const Routine coins = RewardsQueue::Instance().PresentAtHome(*this);
    while (coins.IsRunning()) {
        co_yield NextFrame();
    }
    // Cleared last, as the handle is what keeps PresentRewardsQueueIfNeeded from starting a second
    // flight.
    _flyQueuedRewardsRoutine = {};
}

namespace {

/// The garden's sweep of the room, when the room has one to play.
Ref<GardenCompleteAnimationController> GardenOutroOf(const Ref<GameObject>& room) {
    const Ref<GardenCompleteAnimationController> garden =
        room ? room->GetComponentInChildren<GardenCompleteAnimationController>(true) : nullptr;
    // A garden component without its animation controller counts as no garden, and the next kind
    // of animation gets its turn.
    return garden && garden->animationController ? garden : nullptr;
}

} // namespace

void HomeController::PlayCompletionAnimation() {
    // The active room's object comes first, and the root stands in when there is none. The garden
    // sweep is preferred, then the flight along the rail, then the room's own completion camera,
    // and at most one of them starts.
    const Ref<GameObject> room = _activeExpansionObject ? _activeExpansionObject : _roomRootObject;
    if (const Ref<GardenCompleteAnimationController> garden = GardenOutroOf(room)) {
        _playingCompletionAnimation = true;
        StartCoroutine(PlayGardenOutroRoutine(garden));
        return;
    }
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
    // The flag is shared with the callback, which holds its own reference and so can still set it
    // after this routine has gone.
    const auto done = New<bool>(false);
    cameraController->StartCoroutine(cameraController->PlayFlythrough([done] { *done = true; }));
    // The flight runs on the camera controller. If that is destroyed or switched off, the callback
    // may never come, so the loop also ends on those conditions and the HUD isn't left hidden.
    while (!*done && cameraController && cameraController->Enabled() &&
           cameraController->GetGameObject()->ActiveInHierarchy()) {
        RenderSystem::Instance().RestartAutoPause();
        co_yield NextFrame();
    }
    co_yield EndCompletionAnimation();
}

Routine HomeController::PlayGardenOutroRoutine(Ref<GardenCompleteAnimationController> garden) {
    HideAllCTA();
    HideHUD();
    ShowFlythroughSkipButton();
    // A room built this frame still holds the objects that its cells came from until the frame ends, under the same
    // names: the sweep would find those.
    co_yield NextFrame();
    // The garden can go with its room during the frame just waited for. The ending still has to
    // run, because the HUD is already hidden and the skip button shown.
    if (!garden) {
        co_yield EndCompletionAnimation();
        co_return;
    }
    // The sweep hides the cells' options and shows them one by one; cut short, it would leave some of them hidden.
    std::vector<std::pair<Ref<GameObject>, bool>> options;
    for (const Ref<CellBehaviour>& cell : _cells) {
        for (const Ref<Transform>& child : cell ? cell->GetTransform()->Children() : std::vector<Ref<Transform>>()) {
            // Notes each option's own active flag, not whether it can be seen, since that flag is
            // what SetActive restores after the sweep.
            options.emplace_back(child->GetGameObject(), child->GetGameObject()->ActiveSelf());
        }
    }
    // The sweep moves the room's camera itself, which the rail would otherwise pull back every frame.
    const Ref<Camera> camera = GetHomeCamera();
    // The defaults for a missing camera are never applied, as the restore below checks the camera
    // again.
    const Vec3 position = camera ? camera->GetTransform()->Position() : Vec3();
    const Quat rotation = camera ? camera->GetTransform()->Rotation() : Quat();
    const float fieldOfView = camera ? camera->fieldOfView : 0;
    _homeCamera->EnableUniversalCamera(false);
    const Routine sweep = garden->StartCoroutine(garden->PlayOutroAnimation({}, nullptr));
    while (sweep.IsRunning()) {
        RenderSystem::Instance().RestartAutoPause();
        co_yield NextFrame();
    }
    // A garden that went with its room took the edits' objects with it; the room that follows drops them.
    if (garden) {
        RevertTemporaryModifications();
    }
    for (const auto& [option, shown] : options) {
        // Options destroyed during the sweep are skipped.
        if (option) {
            option->SetActive(shown);
        }
    }
    if (camera) {
        camera->GetTransform()->SetPosition(position);
        camera->GetTransform()->SetRotation(rotation);
        camera->fieldOfView = fieldOfView;
    }
    // The rail takes over again only once the camera is back at its old place, angle and field of
    // view.
    _homeCamera->EnableUniversalCamera(true);
    co_yield EndCompletionAnimation();
}

Routine HomeController::EndCompletionAnimation() {
    Refresh(false, true);
    // Comes after the refresh, so that calls to action the refresh may have brought up are taken
    // down as well.
    HideAllCTA();
    HideFlythroughSkipButton();
    _playingCompletionAnimation = false;
    co_yield NextFrame();
    CellChanged();
    co_yield NextFrame();
    // Two frames after the refresh, this asks for the HUD that was hidden when the animation
    // began.
    GotoQuestNextStep();
}

void HomeController::EndFlythrough() {
    const Ref<GameObject> room = _activeExpansionObject ? _activeExpansionObject : _roomRootObject;
    // A garden can be in the room without its sweep running, so the playing flag is checked too;
    // otherwise it would block the two cases below.
    if (const Ref<GardenCompleteAnimationController> garden = GardenOutroOf(room);
        garden && _playingCompletionAnimation) {
        // This only asks the sweep to stop. PlayGardenOutroRoutine is still waiting for it and
        // then puts back the options and the camera.
        garden->TriggerEarlyExit();
        return;
    }
    const Ref<UniversalCameraController> rail = _homeCamera->cameraController;
    if (rail && rail->IsPlayingFlythrough()) {
        rail->StopFlythrough();
        return;
    }
    if (const Ref<RoomCompleteCameraController> camera =
            room ? room->GetComponentInChildren<RoomCompleteCameraController>(true) : nullptr) {
        camera->EndAnimation();
    }
}

} // namespace velmora
