#include "lte/LTEEntering.h"

#include "app/App.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "home/HomeController.h"
#include "home/HomeEvents.h"
#include "lte/LTE.h"
#include "lte/PlayerLTE.h"

namespace velmora {

int64_t RoomToEnter(const LTE& lte) {
    AppUser& user = App::User();
    int64_t last = 0;
    for (const int64_t part : {lte.expansionId, lte.part2ExpansionId, lte.part3ExpansionId}) {
        if (part <= 0) {
            continue;
        }
        if (!user.IsExpansionDone(part)) {
            return part;
        }
        last = part;
    }
    return last;
}

bool EnterEventRoom(const Ptr<LTE>& lte, bool showToast) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!lte || !home) {
        return false;
    }
    const int64_t room = RoomToEnter(*lte);
    if (room <= 0) {
        return false;
    }
    if (!home->ExpansionAssetsLoaded(room)) {
        home->DownloadExpansionAssets(room);
        if (showToast) {
            ToastManager::PresentWarning(Localize("GENERIC_WORD:LOADING_DOTS"));
        }
        return false;
    }
    // The player's event and its room are set first: starting the room makes the event's record from them.
    AppUser& user = App::User();
    const int64_t previous = LTEExpansionID();
    SetLTEExpansionID(room);
    SetPlayerLTE(lte);
    if (!user.HasExpansion(room)) {
        if (!user.Expand(room, true)) {
            SetLTEExpansionID(previous);
            SetPlayerLTE(nullptr);
            return false;
        }
        home->QueueCellPreConversation(room);
    }
    home->SwitchToExpansion(room, false, nullptr, false, {}, true);
    return true;
}

namespace {

/// A finished part of an event that goes on leads into its next part once the room's completion dialog has closed.
void EnterNextPart(const RoomCompleteClosed&) {
    const Ptr<LTE> lte = PlayerLTE();
    const int64_t room = LTEExpansionID();
    if (!lte || lte->IsCompleted() || !lte->IsActive() || room <= 0 || !App::User().IsExpansionDone(room) ||
        RoomToEnter(*lte) == room) {
        return;
    }
    EnterEventRoom(lte, true);
}

} // namespace

LISTEN(RoomCompleteClosed, 200, "lte next part", &EnterNextPart);

} // namespace velmora
