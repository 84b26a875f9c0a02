/*
 * Turns a press on a room card into the player standing in that room. EnterPressed picks the room,
 * makes sure the player owns it, and either switches the home to it or, when its bundles are
 * missing, starts a routine that polls the download once a frame and writes the percentage on the
 * button. Once the bundles are here, that routine calls EnterOnceDownloaded or
 * PlaceOnceDownloaded, which can go through EnterPressed again from the start. The two routine
 * fields and _showConnectionErrorDialog are shared state: a lost connection stops both routines
 * and shows one dialog.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/app/Preferences.h"
#include "engine/net/Network.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/RoomDownloads.h"
#include "home/RoomScreenshots.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeCellView.h"
#include "hud/episodes/EpisodeListHints.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/episodes/RoomEntries.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "services/assets/AssetBundleManager.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/text/fonts/FontController.h"

// What entering a room from the room list does: the room actually to open, owning it, its opening conversation, and
// the download of its bundles with the progress on the cell's button.

namespace velmora {

namespace {

constexpr char kPreConversationKey[] = "queuePreConversation-{0}";
constexpr char kNetworkErrorDialog[] = "app/Dialogs/NetworkErrorDialog";

/// Halves go to the even number, as the percentage has always been shown.
int RoundedPercent(float percent) {
    // The default rounding mode sends a tie to the even neighbour, so 12.5 shows as 12 and 13.5 as
    // 14; std::round would give 13 for the first.
    return static_cast<int>(std::nearbyint(percent));
}

std::string LoadingText(const Ptr<ExpansionMessage>& room) {
    const Ref<HomeController> home = HomeController::Instance();
    const float percent = home ? home->Downloads().ExpansionDownloadPercent(room) : 0;
    return Concat(Localize("GENERIC_WORD:LOADING_DOTS"), " ", RoundedPercent(percent), "%");
}

bool AssetsReady(int64_t id) {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->Downloads().ExpansionAssetsLoaded(id);
}

void DownloadAssets(int64_t id) {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Downloads().DownloadExpansionAssets(id);
    }
}

bool IsKnownRoom(int64_t id) {
    return id > 0 && App::Context()->GetExpansion(id) != nullptr;
}

/// A finished room hands on to its unfinished second part, or else to its unfinished third.
Ptr<ExpansionMessage> RoomToOpen(const Ptr<ExpansionMessage>& room) {
    // With parts 10, 11 and 12, card 10 opens 10 until it is done, then 11, then 12, and 10 again
    // once all three are done. A second part that is unfinished but unknown falls back to the
    // card's own room, without trying the third.
    if (!UserRooms().IsExpansionDone(room->id) || room->secondaryExpansionId <= 0) {
        return room;
    }
    if (!UserRooms().IsExpansionDone(room->secondaryExpansionId)) {
        return IsKnownRoom(room->secondaryExpansionId) ? App::Context()->GetExpansion(room->secondaryExpansionId)
                                                       : room;
    }
    if (room->thirdExpansionId > 0 && !UserRooms().IsExpansionDone(room->thirdExpansionId) &&
        IsKnownRoom(room->thirdExpansionId)) {
        return App::Context()->GetExpansion(room->thirdExpansionId);
    }
    return room;
}

bool IsAlreadyThere(const ExpansionMessage& room) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return false;
    }
    const int64_t career = UserRooms().ExpansionID();
    const Ptr<ExpansionMessage> careerRoom = career >= 1 ? App::Context()->GetExpansion(career) : nullptr;
    // A later part also counts through its primaryExpansionId: with career room 11 whose primary
    // is 10, card 10 matches. Career and active room must both match, as the home may be showing a
    // room other than the career's.
    const bool isCareer = room.id == career || (careerRoom && room.id == careerRoom->primaryExpansionId);
    const Ptr<ExpansionMessage>& active = home->ActiveExpansion();
    const bool isActive = room.id == home->ActiveExpansionID() || (active && room.id == active->primaryExpansionId);
    return isCareer && isActive;
}

bool HasNoChosenOptions(int64_t id) {
    const Ptr<UserExpansionMessage> record = GetValueOrDefault(UserRooms().Expansions(), id);
    return !record || record->options.empty();
}

} // namespace

// Reads and clears in one go: with a stored key the first call for that room returns true and the
// next returns false. Only the presence of the key counts, not the value under it.
bool EpisodeView::CheckAndRemovePreConversationState(int64_t id) {
    const std::string key = Format(kPreConversationKey, id);
    if (!Preferences::HasKey(key)) {
        return false;
    }
    Preferences::DeleteKey(key);
    Preferences::Save();
    return true;
}

void EpisodeView::EnterPressed(const Ref<EpisodeCellView>& cell, const Ptr<ExpansionMessage>& diyRoom,
                               const Ptr<DIYItemMessage>& diyItem) {
    // Calls made when a download ends pass this test too, so a press can still be dropped here
    // after its bundles have arrived.
    if ((_movementDisabled && ShouldReenableScrolling()) || !cell || !cell->Expansion()) {
        return;
    }
    Ptr<ExpansionMessage> room = diyRoom ? diyRoom : cell->Expansion();
    // Kept before RoomToOpen may replace the room, because RoomEntries is asked about the room
    // that was picked and not only about the part that opens.
    const int64_t chosen = room->id;
    for (const auto& item : Contributions<EpisodeListHints>::All()) {
        if (item.entry.entered) {
            item.entry.entered(*this, *room);
        }
    }
    if (App::Config().UseBundleManagement()) {
        AssetBundleManager::Instance().PrioritizeQueuedLoadRequestsForExpansion(BundleNamesWithDIY(*room));
    }
    const Ref<HomeController> home = HomeController::Instance();
    if (!diyItem) {
        // Choosing the room the player already stands in only removes the DIY item, refreshes the
        // home and closes the list. A rooms build skips this and goes through the whole entry
        // again. home is set here, since IsAlreadyThere returns false without it.
        if (IsAlreadyThere(*room) && !App::Config().IsRoomsBuild()) {
            home->RemoveDIYItem();
            home->Refresh(true, true);
            Cancel(true, false);
            return;
        }
        room = RoomToOpen(room);
    }
    const int64_t id = room->id;
    if (!room->IsBundled()) {
        if (!UserRooms().HasExpansion(id)) {
            if (!UserRooms().Expand(id, true)) {
                return;
            }
            home->Conversations().QueueCellPreConversation(id);
        } else {
            // A room just gained gets its opening conversation outright; one already owned needs
            // the stored flag, which this call uses up.
            QueueOpeningConversation(id, CheckAndRemovePreConversationState(id));
        }
        SwitchToRoom(room, diyRoom, diyItem, !diyItem);
        Cancel(false, true);
        return;
    }
    if (AssetsReady(id)) {
        if (!UserRooms().HasExpansion(id)) {
            if (!UserRooms().Expand(id, true)) {
                return;
            }
            home->Conversations().QueueCellPreConversation(id);
        } else {
            const bool reset = RoomEntries::Restarts(chosen, id);
            QueueOpeningConversation(id, reset || CheckAndRemovePreConversationState(id));
        }
        const bool revisit = RoomEntries::Revisits(_state, chosen).value_or(true);
        _showConnectionErrorDialog = true;
        if (!AssetsReady(id)) {
            DownloadAssets(id);
            return;
        }
        // Asked before the switch, so the answer reflects the home as it was before the room
        // changed; the upload itself waits until the list's object is no longer active.
        const bool pictureDue = home->Screenshots().ShouldUploadScreenshot();
        SwitchToRoom(room, diyRoom, diyItem, diyItem ? false : revisit);
        Cancel(false, true);
        if (pictureDue) {
            CoroutineHelper::StartCoroutine(UploadScreenshotAfterDialogFadesOut(GetGameObject()));
        }
        return;
    }
    // Nothing is expanded on this path: owning the room waits until its bundles are here and
    // EnterPressed runs again.
    DownloadAssets(id);
    if (cell->EnterButtonTextObject()) {
        UpdateEnterButtonText(cell, room, diyRoom, diyItem);
        if (diyItem && cell->HasPlaceButton()) {
            UpdatePlaceButtonText(cell, room, diyRoom, diyItem);
        }
    } else {
        ToastManager::PresentWarning(LoadingText(room));
    }
}

void EpisodeView::QueueOpeningConversation(int64_t id, bool ownedFlag) {
    const bool queue = ownedFlag || (App::Config().IsRoomsBuild() && HasNoChosenOptions(id));
    if (queue) {
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->Conversations().QueueCellPreConversation(id);
        }
    }
}

void EpisodeView::SwitchToRoom(const Ptr<ExpansionMessage>& room, const Ptr<ExpansionMessage>& diyRoom,
                               const Ptr<DIYItemMessage>& diyItem, bool revisit) {
    const int64_t id = room->id;
    // A feature whose room it is keeps it; a room decorated against others is kept by its own.
    if (!RoomEntries::Switching(id, diyRoom != nullptr) && FeatureRooms::IsAgainstOthers(id)) {
        FeatureRooms::Entered(id);
    }
    // The HUD waits behind the list, then behind the fade that covers the room while it is built, and its header brings
    // it back once nothing is presented: over the built room, or once a feature that keeps the player out of the room
    // has said why.
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->SendToBackground();
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->SwitchToExpansion(id, revisit, diyItem, false, {}, true);
    }
}

void EpisodeView::UpdateEnterButtonText(const Ref<EpisodeCellView>& cell, const Ptr<ExpansionMessage>& expansion,
                                        const Ptr<ExpansionMessage>& diyRoom, const Ptr<DIYItemMessage>& diyItem) {
    StartDownloading(_updateEnterButtonCoroutine, cell, expansion, diyRoom, diyItem,
                     &EpisodeCellView::SetEnterButtonText, &EpisodeView::EnterOnceDownloaded);
}

void EpisodeView::UpdatePlaceButtonText(const Ref<EpisodeCellView>& cell, const Ptr<ExpansionMessage>& expansion,
                                        const Ptr<ExpansionMessage>& diyRoom, const Ptr<DIYItemMessage>& diyItem) {
    StartDownloading(_updatePlaceButtonCoroutine, cell, expansion, diyRoom, diyItem,
                     &EpisodeCellView::SetPlaceButtonText, &EpisodeView::PlaceOnceDownloaded);
}

// routine is a reference to one of the two button fields, so stopping it first leaves one loop per
// button, and the new handle lands in the same field. showText and whenReady are what differ
// between entering and placing.
void EpisodeView::StartDownloading(Ptr<CoroutineHelper>& routine, const Ref<EpisodeCellView>& cell,
                                   const Ptr<ExpansionMessage>& room, const Ptr<ExpansionMessage>& diyRoom,
                                   const Ptr<DIYItemMessage>& diyItem, ButtonTextSetter showText, ReadyStep whenReady) {
    if (routine) {
        routine->Stop();
    }
    routine = CoroutineHelper::StartCoroutine(DownloadRoutine(this, cell, room, diyRoom, diyItem, showText, whenReady));
}

// The parameters are taken by value because the body goes on over later frames, when references to
// the caller's arguments could be dangling. The loop ends quietly once the view or the cell is
// gone.
Routine EpisodeView::DownloadRoutine(Ref<EpisodeView> view, Ref<EpisodeCellView> cell, Ptr<ExpansionMessage> room,
                                     Ptr<ExpansionMessage> diyRoom, Ptr<DIYItemMessage> diyItem,
                                     ButtonTextSetter showText, ReadyStep whenReady) {
    view->_showConnectionErrorDialog = true;
    bool firstFrame = true;
    while (view && cell) {
        ((*cell).*showText)(LoadingText(room));
        if (AssetsReady(room->id)) {
            ((*view).*whenReady)(cell, diyRoom, diyItem);
            co_return;
        }
        // The first pass skips this test, so an unfinished download is asked for at least once
        // even when the network is down; the next frame then reports the failure.
        if (!firstFrame && !Network::IsReachable()) {
            view->_showConnectionErrorDialog = true;
            view->ShowConnectionErrorDialog(cell);
            co_return;
        }
        DownloadAssets(room->id);
        firstFrame = false;
        co_yield NextFrame();
    }
}

void EpisodeView::EnterOnceDownloaded(const Ref<EpisodeCellView>& cell, const Ptr<ExpansionMessage>& diyRoom,
                                      const Ptr<DIYItemMessage>& diyItem) {
    // Three outcomes: on a tab without entersSelectedOnly whose list is held still, the button
    // turns back into a normal enter button and the player presses again; otherwise the room opens
    // if its card is still selected; if the list has moved to another card, nothing opens.
    if (!TabHas(&HomeTabs::Entry::entersSelectedOnly) && _movementDisabled) {
        cell->SetEnterButtonText(Localize("EPISODE:ENTER"));
        cell->SetEnterButtonEnabled(true);
    } else if (_selectedCell == cell) {
        AssetBundleManager::Instance().ClearQueuedLoadRequests();
        EnterPressed(cell, diyRoom, diyItem);
    }
    _updateEnterButtonCoroutine = nullptr;
}

void EpisodeView::PlaceOnceDownloaded(const Ref<EpisodeCellView>& cell, const Ptr<ExpansionMessage>& diyRoom,
                                      const Ptr<DIYItemMessage>& diyItem) {
    // The piece goes where the player asked, whichever card the list has moved to meanwhile.
    cell->SetEnterButtonEnabled(true);
    _updatePlaceButtonCoroutine = nullptr;
    AssetBundleManager::Instance().ClearQueuedLoadRequests();
    EnterPressed(cell, diyRoom, diyItem);
}

void EpisodeView::ShowConnectionErrorDialog(const Ref<EpisodeCellView>& cell) {
    // Taking the flag down as it is read makes later calls do nothing until DownloadRoutine or
    // EnterPressed raises it.
    if (!std::exchange(_showConnectionErrorDialog, false)) {
        return;
    }
    MessageViewController::Present({.prefabName = kNetworkErrorDialog});
    // The caller can be one of these two routines. The fields are emptied before Stop, and
    // stopping the other routine keeps it from reporting the same failure again.
    for (Ptr<CoroutineHelper>* routine : {&_updateEnterButtonCoroutine, &_updatePlaceButtonCoroutine}) {
        if (const Ptr<CoroutineHelper> running = std::exchange(*routine, nullptr)) {
            running->Stop();
        }
    }
    if (cell) {
        cell->SetEnterButtonText(Localize("EPISODE:ENTER"));
        cell->SetEnterButtonEnabled(true);
        if (cell->HasPlaceButton()) {
            cell->SetPlaceButtonText(Localize("DIY:EPISODE:BUTTON_PLACE"));
        }
    }
}

Routine EpisodeView::UploadScreenshotAfterDialogFadesOut(Ref<GameObject> dialog) {
    while (dialog && dialog->ActiveInHierarchy()) {
        co_yield NextFrame();
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Screenshots().UploadScreenshotIfNeeded();
    }
}

} // namespace velmora
