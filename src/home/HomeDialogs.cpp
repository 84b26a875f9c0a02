/*
 * Opens dialogs over the home, mostly by passing the request on to the HUD, and does nothing there
 * while no HUD exists. The level-start dialog is the exception: it is built and presented here.
 * The offer of the next room waits in a flag until the home's popups ask for it through the
 * contribution below, and the flag is cleared once the offer has been made.
 */
#include "home/HomeDialogs.h"

#include "core/collections/Contributions.h"
#include "game/dialogs/LevelStartViewController.h"
#include "game/levels/PuzzleAtHome.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "home/rooms/FeatureRooms.h"
#include "hud/HUDButtons.h"
#include "hud/HUDRooms.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

/// A finished career room found at start-up leads to the list of rooms once, after the popups before it.
bool ShowQueuedRoomSelection() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->Dialogs().ShowRoomSelectionIfNeeded();
}

CONTRIBUTE(HomePopups, 1100, "room selection",
           {.stage = HomePopups::Stage::High, .show = &ShowQueuedRoomSelection, .followsThePlayer = true});

} // namespace

void HomeDialogs::PlayButtonPressed() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->Buttons().HandlePlayButtonPressed(false);
    }
}

void HomeDialogs::ShowRoomSelection() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->Rooms().ShowRoomSelection();
    }
}

void HomeDialogs::ShowRoomCompleteDialog() {
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->Rooms().ShowRoomCompleteDialog();
    }
}

bool HomeDialogs::ShowRoomSelectionIfNeeded() {
    if (!_queueRoomSelection) {
        return false;
    }
    // Returning here leaves the flag set, so a held offer is not lost: the next call tries again.
    if (FeatureRooms::HoldsRoomSelection()) {
        return false;
    }
    ShowRoomSelection();
    _queueRoomSelection = false;
    return true;
}

bool HomeDialogs::ShowQueuedQuestToaster() {
    if (!QueuedQuestToaster) {
        return false;
    }
    QueuedQuestToaster = false;
    return false;
}

bool HomeDialogs::ShowQueuedShowPopupAction() {
    if (!QueuedShowPopupAction) {
        return false;
    }
    // The slot is emptied before the action runs, so an action that queues another one keeps it
    // for the next call.
    std::exchange(QueuedShowPopupAction, {})();
    return true;
}

bool HomeDialogs::PresentLevelStartDialog(bool checkHomeLTE, bool allowDuplicate, bool fromButtonPress) {
    // Only a button press is refused here; a call from code goes on while a view is presenting,
    // and `allowDuplicate` is passed on to Present.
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
    // The icons are hidden only after every refusal, so a call that returns false leaves the room
    // as it was.
    Owner().RoomCells().HideAllCTA();
    levelStart->Present(allowDuplicate);
    Owner().DecurseViews().SetShowTutorialPlayArrow(false);
    return true;
}

} // namespace velmora
