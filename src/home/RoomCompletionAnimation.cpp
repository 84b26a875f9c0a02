/*
 * Plays the animation of a completed room and returns the home to normal play afterwards. The
 * first kind the room offers is chosen: the garden's sweep, the rail's flythrough, or the
 * completion camera. The first two run as routines on the home that hide the icons and the HUD,
 * show the skip button, wait for the animation and finish through the same closing routine. A skip
 * only asks the animation to stop; for the garden, the waiting routine then puts the room back. A
 * shared flag tells whether an animation is under way.
 */
#include "home/RoomCompletionAnimation.h"

#include "engine/graphics/Camera.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeHUDControl.h"
#include "home/RoomLooks.h"
#include "home/camera/HomeCamera.h"
#include "home/camera/UniversalCameraController.h"
#include "home/cells/CellBehaviour.h"
#include "home/completion/RoomCompleteCameraController.h"
#include "home/techart/GardenCompleteAnimationController.h"
#include "render/pipeline/RenderSystem.h"

namespace velmora {

namespace {

/// The garden's sweep of the room, when the room has one to play.
Ref<GardenCompleteAnimationController> GardenOutroOf(const Ref<GameObject>& room) {
    const Ref<GardenCompleteAnimationController> garden =
        room ? room->GetComponentInChildren<GardenCompleteAnimationController>(true) : nullptr;
    // A garden without its animation controller counts as none, so the choice moves on to the
    // rail.
    return garden && garden->animationController ? garden : nullptr;
}

} // namespace

void RoomCompletionAnimation::PlayCompletionAnimation() {
    const Ref<GameObject> room =
        Owner().ActiveExpansionObject() ? Owner().ActiveExpansionObject() : Owner().RoomRootObject();
    if (const Ref<GardenCompleteAnimationController> garden = GardenOutroOf(room)) {
        // Set before the routine starts, so that a skip during its first frame already finds the
        // garden playing.
        _playingCompletionAnimation = true;
        Owner().StartCoroutine(PlayGardenOutroRoutine(garden));
        return;
    }
    const Ref<UniversalCameraController> rail = Owner().GetHomeCameraRig().cameraController;
    if (rail && rail->HasFlythroughData()) {
        _playingCompletionAnimation = true;
        Owner().StartCoroutine(PlayUniversalCameraFlythroughRoutine(rail));
        return;
    }
    const Ref<RoomCompleteCameraController> camera =
        Owner().RoomRootObject() ? Owner().RoomRootObject()->GetComponentInChildren<RoomCompleteCameraController>(true)
                                 : nullptr;
    if (camera) {
        _playingCompletionAnimation = true;
        camera->Play();
    }
}

Routine RoomCompletionAnimation::PlayUniversalCameraFlythroughRoutine(Ref<UniversalCameraController> cameraController) {
    Owner().RoomCells().HideAllCTA();
    Owner().HUDControl().HideHUD();
    Owner().HUDControl().ShowFlythroughSkipButton();
    // The flag is shared with the callback because the loop below can end first; a callback
    // arriving later still writes to a live value.
    const auto done = New<bool>(false);
    cameraController->StartCoroutine(cameraController->PlayFlythrough([done] { *done = true; }));
    // The flythrough runs on the controller, so one that is destroyed, disabled or inactive might
    // never report its end. Testing for these as well keeps the home from waiting forever with its
    // HUD hidden.
    while (!*done && cameraController && cameraController->Enabled() &&
           cameraController->GetGameObject()->ActiveInHierarchy()) {
        RenderSystem::Instance().RestartAutoPause();
        co_yield NextFrame();
    }
    co_yield EndCompletionAnimation();
}

Routine RoomCompletionAnimation::PlayGardenOutroRoutine(Ref<GardenCompleteAnimationController> garden) {
    Owner().RoomCells().HideAllCTA();
    Owner().HUDControl().HideHUD();
    Owner().HUDControl().ShowFlythroughSkipButton();
    // A room built this frame still holds the objects that its cells came from until the frame ends, under the same
    // names: the sweep would find those.
    co_yield NextFrame();
    if (!garden) {
        // The garden can go during that one frame. The closing steps still run, as the HUD is
        // already hidden and the skip button shown.
        co_yield EndCompletionAnimation();
        co_return;
    }
    // The sweep hides the cells' options and shows them one by one; cut short, it would leave some of them hidden.
    std::vector<std::pair<Ref<GameObject>, bool>> options;
    for (const Ref<CellBehaviour>& cell : Owner().RoomCells().Cells()) {
        for (const Ref<Transform>& child : cell ? cell->GetTransform()->Children() : std::vector<Ref<Transform>>()) {
            // Each option's own active flag is kept, the one that SetActive writes. A cell with
            // three options of which the second shows is saved as false, true, false and gets
            // exactly that back. An empty cell reference adds nothing.
            options.emplace_back(child->GetGameObject(), child->GetGameObject()->ActiveSelf());
        }
    }
    // The sweep moves the room's camera itself, which the rail would otherwise pull back every frame.
    const Ref<Camera> camera = Owner().GetHomeCamera();
    // Saved before the sweep starts moving the camera. The fallback values are never applied,
    // since the restoring code tests the camera again.
    const Vec3 position = camera ? camera->GetTransform()->Position() : Vec3();
    const Quat rotation = camera ? camera->GetTransform()->Rotation() : Quat();
    const float fieldOfView = camera ? camera->fieldOfView : 0;
    Owner().GetHomeCameraRig().EnableUniversalCamera(false);
    const Routine sweep = garden->StartCoroutine(garden->PlayOutroAnimation({}, nullptr));
    while (sweep.IsRunning()) {
        RenderSystem::Instance().RestartAutoPause();
        co_yield NextFrame();
    }
    // A garden that went with its room took the edits' objects with it; the room that follows drops them.
    if (garden) {
        Owner().Looks().RevertTemporaryModifications();
    }
    for (const auto& [option, shown] : options) {
        // An option may have been destroyed during the sweep, for instance with its room, and is
        // then passed over.
        if (option) {
            option->SetActive(shown);
        }
    }
    // The camera is put back before the rail is enabled again, so the rail resumes from the view
    // that it had left.
    if (camera) {
        camera->GetTransform()->SetPosition(position);
        camera->GetTransform()->SetRotation(rotation);
        camera->fieldOfView = fieldOfView;
    }
    Owner().GetHomeCameraRig().EnableUniversalCamera(true);
    co_yield EndCompletionAnimation();
}

Routine RoomCompletionAnimation::EndCompletionAnimation() {
    Owner().Refresh(false, true);
    // Hides the icons again after the refresh of the cells, which may have brought them back.
    Owner().RoomCells().HideAllCTA();
    Owner().HUDControl().HideFlythroughSkipButton();
    // Cleared before the first wait, so a late skip no longer reaches for a garden that has
    // finished.
    _playingCompletionAnimation = false;
    // The steps are spread over frames: the cells' change is announced one frame after the
    // refresh, and the quest moves on one frame after that.
    co_yield NextFrame();
    Owner().RoomCells().CellChanged();
    co_yield NextFrame();
    Owner().Conversations().GotoQuestNextStep();
}

void RoomCompletionAnimation::EndFlythrough() {
    const Ref<GameObject> room =
        Owner().ActiveExpansionObject() ? Owner().ActiveExpansionObject() : Owner().RoomRootObject();
    // The room still has its garden when nothing plays, so the flag is needed too; without it,
    // each call would stop here and never reach the rail or the completion camera.
    if (const Ref<GardenCompleteAnimationController> garden = GardenOutroOf(room);
        garden && _playingCompletionAnimation) {
        garden->TriggerEarlyExit();
        return;
    }
    const Ref<UniversalCameraController> rail = Owner().GetHomeCameraRig().cameraController;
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
