#include "lte/LTEEntering.h"

#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerExpansions.h"
#include "core/routines/CoroutineHelper.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeEvents.h"
#include "home/RoomDownloads.h"
#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/LteFTUEView.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DiyFTUEView.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

int64_t RoomToEnter(const LTE& lte) {
    int64_t last = 0;
    for (const int64_t part : {lte.expansionId, lte.part2ExpansionId, lte.part3ExpansionId}) {
        if (part <= 0) {
            continue;
        }
        if (!UserRooms().IsExpansionDone(part)) {
            return part;
        }
        last = part;
    }
    return last;
}

namespace {

/// How long a tap waits for a room that is downloading before it tries once more.
constexpr float kRetrySeconds = 2;

/// The second try goes quietly, and not at all once a screen has opened over the home.
void RetryAfterDelay(const Ptr<LTE>& lte) {
    CoroutineHelper::DoAfterDelay(kRetrySeconds, [lte](bool stopped) {
        if (!stopped && !ViewPresentationManager::Instance().IsPresenting()) {
            EnterEventRoom(lte, false);
        }
    });
}

} // namespace

bool EnterEventRoom(const Ptr<LTE>& lte, bool showToast) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!lte || !home) {
        return false;
    }
    const int64_t room = RoomToEnter(*lte);
    if (room <= 0) {
        return false;
    }
    if (!home->Downloads().ExpansionAssetsLoaded(room)) {
        home->Downloads().DownloadExpansionAssets(room);
        if (showToast) {
            HUDButtons::ShowDownloadToast(room);
            HUDButtons::PresentNetworkErrorIfOffline();
            RetryAfterDelay(lte);
        }
        return false;
    }
    // The player's event and its room are set first: starting the room makes the event's record from them.
    const int64_t previousRoom = LTEExpansionID();
    const Ptr<LTE> previousEvent = PlayerLTE();
    SetLTEExpansionID(room);
    SetPlayerLTE(lte);
    if (!UserRooms().HasExpansion(room)) {
        if (!UserRooms().Expand(room, true)) {
            // The player stays where they were, in the event they were in.
            SetLTEExpansionID(previousRoom);
            SetPlayerLTE(previousEvent);
            return false;
        }
        home->Conversations().QueueCellPreConversation(room);
    } else if (LTEManager::Instance().ResetExpansionIfNeeded(lte, room)) {
        // A room that starts over tells its story from the start again.
        home->Conversations().QueueCellPreConversation(room);
    }
    home->SwitchToExpansion(room, false, nullptr, false, {}, true);
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->ResumeHUDFeatureAnimations();
    }
    return true;
}

void OnLTEButtonPressed(const Ptr<LTE>& lte, bool showToast) {
    FinishLTEHudTutorialIfShown();
    if (const Ref<DiyFTUEView> diy = ShownDiyFTUE()) {
        diy->FinishDIYHudButtonTutorial();
    }
    EnterEventRoom(lte, showToast);
}

namespace {

/// A finished part of an event that goes on leads into its next part once the room's completion dialog has closed.
void EnterNextPart(const RoomCompleteClosed&) {
    const Ptr<LTE> lte = PlayerLTE();
    const int64_t room = LTEExpansionID();
    if (!lte || lte->IsCompleted() || !lte->IsActive() || room <= 0 || !UserRooms().IsExpansionDone(room) ||
        RoomToEnter(*lte) == room) {
        return;
    }
    EnterEventRoom(lte, true);
}

} // namespace

LISTEN(RoomCompleteClosed, 200, "lte next part", &EnterNextPart);

} // namespace velmora
