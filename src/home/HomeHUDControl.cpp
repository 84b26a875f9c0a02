/*
 * Decides when the HUD may show over the home, and passes the room's other requests on to the
 * HUD's parts, which are looked up on each call and may be absent. A request to show the HUD
 * during a camera move is turned into one routine that asks again once the camera rests; hiding
 * the HUD cancels it. Queued rewards follow a second routine, which waits for the HUD before the
 * flight starts. Both routines run on the home, and their handles keep a second copy from
 * starting.
 */
#include "home/HomeHUDControl.h"

#include "engine/graphics/Camera.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeDecurseViews.h"
#include "home/HomeEvents.h"
#include "home/camera/HomeCamera.h"
#include "hud/HUDRooms.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/RewardsQueue.h"

namespace velmora {

namespace {

/// The HUD's counters settle in before the pickups fly to them.
constexpr float kWaitBeforeRewards = 0.8f;

} // namespace

void HomeHUDControl::ShowHUD() {
    if (Owner().GetHomeCameraRig().IsAnimating()) {
        // Several requests during one camera move share a single routine.
        if (!_delayedShowHudRoutine.IsRunning()) {
            _delayedShowHudRoutine = Owner().StartCoroutine(DelayedShowHUD());
            Log::Info("Delay ShowHUD");
        }
        Log::Info("Ignoring ShowHUD because camera is animating");
        return;
    }
    // The delayed routine comes back through this check too, so a conversation that began while
    // the camera moved still keeps the HUD away.
    if (HomeConversations::IsShowingConversation()) {
        return;
    }
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->ShowHUD();
    }
}

Routine HomeHUDControl::DelayedShowHUD() {
    Owner().RoomCells().RefreshCells();
    // The wait comes before the test, so at least one frame end passes even if the camera has
    // already stopped.
    do {
        co_yield WaitForEndOfFrame();
    } while (Owner().GetHomeCameraRig().IsAnimating());
    // The handle is cleared before asking again: should the camera be moving once more, ShowHUD
    // finds no running routine and can start a new one.
    _delayedShowHudRoutine = {};
    ShowHUD();
    Owner().RoomCells().RefreshCells();
}

void HomeHUDControl::HideHUD() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->HideHUD(false, false);
    }
    // A delayed show left running would bring the HUD back after it was hidden. This happens even
    // without a HUD, since the routine may be waiting for the camera.
    std::exchange(_delayedShowHudRoutine, {}).Stop();
}

void HomeHUDControl::HideRestOfHUD() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->HideRestOfHUD();
    }
}

void HomeHUDControl::RefreshHudOnExpansionBuild(bool resetDIYRotation) {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        // The HUD learns only whether there was a previous placement: an id of 0 gives false, any
        // other id true.
        hud->Rooms().RefreshOnExpansionBuild(resetDIYRotation, Owner().PreviousDIYPlacementExpansionId() != 0);
    }
}

void HomeHUDControl::ShowFlythroughSkipButton() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->ShowFlythroughSkipButton();
    }
}

void HomeHUDControl::HideFlythroughSkipButton() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->HideFlythroughSkipButton();
    }
}

void HomeHUDControl::UpdateHUDTutorialFTUE() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->Guide().UpdateTutorialFTUE();
    }
}

void HomeHUDControl::HideHUDTutorialFTUE() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->Guide().HideTutorialFTUE();
    }
}

bool HomeHUDControl::IsShowingTutorialFTUE() const {
    const Ref<HUDView> hud = Owner().HUD();
    return hud && hud->Guide().IsShowingTutorialFTUE();
}

void HomeHUDControl::HideSecondaryExpansionTutorial() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->Rooms().HideSecondaryExpansionTutorial();
    }
}

void HomeHUDControl::ResetHideSecondaryExpansionTutorial() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->Rooms().ResetHideSecondaryExpansionTutorial();
    }
}

void HomeHUDControl::EnableHUD() {
    const Ref<HUDView> hud = Owner().HUD();
    if (!hud) {
        return;
    }
    hud->EnableHUD(HUDView::kRoomHold);
    // A tutorial that still shows keeps its own hold, and lets it go as it ends.
    if (!hud->Guide().TutorialActive()) {
        hud->EnableHUD(HUDView::kTutorialHold);
    }
}

// Takes only the room's hold, whereas EnableHUD may release the tutorial's as well.
void HomeHUDControl::DisableHUD() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->DisableHUD(HUDView::kRoomHold);
    }
}

void HomeHUDControl::PresentRewardsQueueIfNeeded() {
    const Ref<Camera> camera = Owner().GetHomeCamera();
    // Leaving here also skips the reset of the completed cells and the event, so listeners hear
    // nothing while the home is out of sight.
    if (!camera || !camera->Enabled()) {
        RewardsQueue::Instance().ConsumeAllDoobers();
        return;
    }
    if (!_flyQueuedRewardsRoutine.IsRunning()) {
        _flyQueuedRewardsRoutine = Owner().StartCoroutine(FlyQueuedRewardsOnceHUDShows());
    }
    // The count is reset before the event, so listeners already read 0. At level 5 with two
    // completed cells and the arrow's own flag off, ShouldShowTutorialArrow turns from true to
    // false here.
    Owner().DecurseViews().ResetDecursedCellsInPlay();
    Raise(RewardsQueuePresented{});
}

Routine HomeHUDControl::FlyQueuedRewardsOnceHUDShows() {
    // The part lives as long as the home that the wait is bound to.
    co_yield WaitUntil(Bind(&Owner(), [this] {
        const Ref<HUDView> hud = Owner().HUD();
        // The HUD is looked up afresh at each check, so a missing one prolongs the wait instead of
        // ending it.
        return hud && hud->IsShowingHUD();
    }));
    co_yield WaitForSeconds(kWaitBeforeRewards);
    // The coins stay queued until the last has left: a second flight before then would send them twice.
    const Routine coins = RewardsQueue::Instance().PresentAtHome(Owner());
    while (coins.IsRunning()) {
        co_yield NextFrame();
    }
    _flyQueuedRewardsRoutine = {};
}

} // namespace velmora
