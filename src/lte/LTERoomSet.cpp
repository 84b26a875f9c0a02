/*
 * Drives the previous and next controls that lead between the parts of the player's event.
 * EventPlace describes the current position and fetches later parts ahead of time, while
 * MoveThroughEvent carries out a press. Both start from PartsAtHome, which reads the player's
 * event and its room id. A move stores the new room id before it opens the room, and ends by
 * switching the home to it.
 */
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "core/routines/CoroutineHelper.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/RoomDownloads.h"
#include "hud/HUDButtons.h"
#include "hud/HUDRooms.h"
#include "hud/RoomSets.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

// The direction that means forward; any other value is treated as backward.
constexpr int kNext = 2;
/// How long a press waits for a part that is downloading before it tries once more.
constexpr float kRetrySeconds = 2;

int64_t IdOf(const Ptr<ExpansionMessage>& room) {
    return room ? room->id : 0;
}

void Prefetch(int64_t room) {
    if (const Ref<HomeController> home = HomeController::Instance(); home && room > 0) {
        home->Downloads().DownloadExpansionAssets(room);
    }
}

/// The parts of the event whose room the player is in, by number from 1; 0 where there is none.
struct Parts {
    Ptr<LTE> lte;
    int64_t rooms[3] = {0, 0, 0};
    int current = 0;
};

// The current part stays 0 when the player's room is none of the event's parts. Missing parts have
// id 0 and are skipped in the match.
std::optional<Parts> PartsAtHome() {
    const Ptr<LTE> lte = PlayerLTE();
    if (!lte || LTEExpansionID() < 1) {
        return std::nullopt;
    }
    Parts parts{lte, {IdOf(lte->Expansion()), IdOf(lte->Expansion2()), IdOf(lte->Expansion3())}, 0};
    for (int part = 0; part < 3; ++part) {
        if (parts.rooms[part] > 0 && parts.rooms[part] == LTEExpansionID()) {
            parts.current = part + 1;
        }
    }
    return parts;
}

std::optional<RoomSets::Place> EventPlace(bool pointerDismissed) {
    const std::optional<Parts> parts = PartsAtHome();
    if (!parts) {
        return std::nullopt;
    }
    RoomSets::Place place;
    const LTE& lte = *parts->lte;
    const int64_t second = parts->rooms[1];
    const int64_t third = parts->rooms[2];
    // An event with a single part gets a default place, with nothing to move to.
    if (second <= 0) {
        return place;
    }
    Prefetch(second);
    place.total = third > 0 ? 3 : 2;
    if (third > 0) {
        Prefetch(third);
    }
    const bool bought = lte.IsPurchased();
    switch (parts->current) {
    case 1: {
        place.current = 1;
        // Part 2 opens once part 1 is finished and the event has not expired. If the event is not
        // running, part 2 must also have been finished before.
        const bool open = UserRooms().IsExpansionDone(parts->rooms[0]) && !lte.IsExpired() &&
                          (lte.IsActive() || UserRooms().IsExpansionDone(second));
        place.next = bought || open;
        const Ptr<UserLTEMessage> record = lte.UserLTE();
        const bool startsOver = record && record->part2ResetState == LTEExpansionResetState::ResetNeeded;
        // The pointer draws attention to a part 2 that is new to the player or due to start over,
        // until it is dismissed.
        place.pointer = !bought && open && (!UserRooms().HasExpansion(second) || startsOver) && !pointerDismissed;
        break;
    }
    case 2:
        place.current = 2;
        place.previous = true;
        if (third <= 0) {
            place.nextShown = false;
        } else if (bought) {
            place.next = true;
        } else if (!UserRooms().IsExpansionDone(second) || lte.IsExpired()) {
            place.next = false;
        } else if (lte.IsActive() || UserRooms().IsExpansionDone(third)) {
            // The pointer to an unowned part 3 hides the way back while it shows.
            place.next = true;
            if (!UserRooms().HasExpansion(third) && !pointerDismissed) {
                place.pointer = true;
                place.previous = false;
            }
        }
        break;
    case 3:
        place.current = 3;
        place.previous = true;
        place.nextShown = false;
        break;
    default: return std::nullopt;
    }
    return place;
}

bool MoveThroughEvent(int direction, bool showToast);

// The retry passes false for the toast, and only a press with the toast schedules a retry, so a
// press is retried once at most.
void RetryAfterDelay(int direction) {
    CoroutineHelper::DoAfterDelay(kRetrySeconds, [direction](bool stopped) {
        if (!stopped && !ViewPresentationManager::Instance().IsPresenting()) {
            MoveThroughEvent(direction, false);
        }
    });
}

// The result is false only without an event room or a home. True also covers presses that end in a
// tooltip, a toast or no move.
bool MoveThroughEvent(int direction, bool showToast) {
    const std::optional<Parts> parts = PartsAtHome();
    const Ref<HomeController> home = HomeController::Instance();
    if (!parts || !home) {
        return false;
    }
    HUDRooms* const hudRooms = HUDRooms::AtHome();
    if (direction == kNext && !UserRooms().IsExpansionDone(LTEExpansionID())) {
        if (hudRooms) {
            hudRooms->ShowSecondaryExpansionButtonTooltip();
        }
        return true;
    }
    const int64_t second = parts->rooms[1];
    const int64_t third = parts->rooms[2];
    if (second <= 0 || parts->current == 0) {
        return true;
    }
    int64_t target = 0;
    switch (parts->current) {
    case 1: target = second; break;
    // Forward from part 2 of a two-part event wraps round to part 1. From part 3, both directions
    // lead to part 2.
    case 2: target = direction == kNext ? (third > 0 ? third : parts->rooms[0]) : parts->rooms[0]; break;
    default: target = second; break;
    }
    const Ptr<LTE>& lte = parts->lte;
    // Finished parts can still be visited after the event expires, and a bought event is not held
    // back.
    if (!UserRooms().IsExpansionDone(target) && lte->IsExpired() && !lte->IsPurchased()) {
        ToastManager::PresentLocalizedWarning("LTE:EXPIRED_TITLE");
        home->Refresh(true, true);
        return true;
    }
    if (!home->Downloads().ExpansionAssetsLoaded(target)) {
        home->Downloads().DownloadExpansionAssets(target);
        if (showToast) {
            HUDButtons::ShowDownloadToast(target);
            RetryAfterDelay(direction);
        }
        HUDButtons::PresentNetworkErrorIfOffline();
        return true;
    }
    const int64_t previousRoom = LTEExpansionID();
    // The target is stored before Expand runs, and the previous room is put back if Expand fails,
    // so the player is not left pointing at a room they do not own.
    SetLTEExpansionID(target);
    if (!UserRooms().HasExpansion(target)) {
        if (!UserRooms().Expand(target, true)) {
            SetLTEExpansionID(previousRoom);
            return true;
        }
        if (!lte->IsPurchased()) {
            home->Conversations().QueueCellPreConversation(target);
        }
    } else if (LTEManager::Instance().ResetExpansionIfNeeded(lte, target)) {
        home->Conversations().QueueCellPreConversation(target);
    }
    // A finished room of an event that no longer runs is opened as a revisit.
    const bool revisit = !lte->IsActive() && UserRooms().IsExpansionDone(target);
    home->SwitchToExpansion(target, revisit, nullptr, false, {}, true);
    return true;
}

} // namespace

CONTRIBUTE(RoomSets, 100, "limited-time rooms", {.place = &EventPlace, .move = &MoveThroughEvent});

} // namespace velmora
