#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "hud/HomePopups.h"
#include "lte/LTE.h"
#include "lte/LTEEventDialogs.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "services/time/TimeUtils.h"

#include <set>

// The home's popup chain starts the events that are due as the player comes home, so that their icons show; it tells
// the player once a day of an event that starts within the day and of a running one whose room they have not entered,
// and, once a run, that the event whose room they are in has run out. The rooms of an event that starts within two days
// are fetched ahead.

namespace velmora {

namespace {

constexpr int64_t kReminderSeconds = 86'400;
/// An event that starts within this long has its rooms brought to the device ahead, so that they are there as it opens.
constexpr int64_t kPrefetchSeconds = 172'800;

/// The events whose run-out notice this run has shown.
Global<std::set<int64_t>> expiredShown;
/// The coming events whose rooms this run has asked for ahead; each is asked for once, not at every run of the chain.
Global<std::set<int64_t>> prefetched;

bool StartDueEvents() {
    LTEManager& manager = LTEManager::Instance();
    if (!manager.ActiveLTE()) {
        if (!manager.StartNextLTERoom()) {
            manager.StartNextDIY();
        }
    }
    return false;
}

bool ShowExpired() {
    const Ptr<LTE> lte = PlayerLTE();
    const int64_t room = LTEExpansionID();
    if (!lte || room <= 0 || !lte->IsExpired() || lte->IsPurchased() || UserRooms().IsExpansionDone(room) ||
        !expiredShown->insert(lte->id).second) {
        return false;
    }
    LTEExpiredView::Present(lte, {});
    return true;
}

bool ShowRunning() {
    LTEManager& manager = LTEManager::Instance();
    const int64_t now = TimeUtils::ServerTimeNow();
    if (PlayerLTE() || now - manager.LastCurrentLTEReminder() < kReminderSeconds) {
        return false;
    }
    for (const Ptr<LTE>& lte : {manager.ActiveLTERoom(), manager.ActiveDIY()}) {
        if (lte && lte->IsActive() && !UserRooms().HasExpansion(lte->expansionId)) {
            manager.SetLastCurrentLTEReminder(int(now));
            LTEPopupView::Present(lte);
            return true;
        }
    }
    return false;
}

bool ShowComingSoon() {
    LTEManager& manager = LTEManager::Instance();
    const int64_t now = TimeUtils::ServerTimeNow();
    if (now - manager.LastUpcomingLTEReminder() < kReminderSeconds) {
        return false;
    }
    for (const Ptr<LTE>& lte : {manager.UpcomingLTERoom(), manager.UpcomingDIY()}) {
        // Told of only once its rooms are on the device, so that the player can go in as it starts.
        if (lte && lte->TimeUntilStarts() > 0 && lte->TimeUntilStarts() < kReminderSeconds && lte->AssetsReady(true)) {
            manager.SetLastUpcomingLTEReminder(int(now));
            LTEComingSoonView::Present(lte);
            return true;
        }
    }
    return false;
}

/// Shows nothing, so the chain always goes on past it.
bool PrefetchLTEAssetBundles() {
    LTEManager& manager = LTEManager::Instance();
    const Ptr<LTE> next = manager.FindNextEvent();
    if (!next || prefetched->contains(next->id)) {
        return false;
    }
    const int64_t wait = next->startTime - TimeUtils::ServerTimeNow();
    if (wait <= 0 || wait > kPrefetchSeconds) {
        return false;
    }
    // The event's rooms hold back their downloads until the home can take them, and a few seconds after another
    // event's: the ask counts only once it has gone out.
    const int64_t lastAsked = manager.LastLoadTime;
    if (next->AssetsReady(true) || manager.LastLoadTime != lastAsked) {
        prefetched->insert(next->id);
    }
    return false;
}

} // namespace

CONTRIBUTE(HomePopups, 368, "lte prefetch",
           {.stage = HomePopups::Stage::Tutorial, .show = &PrefetchLTEAssetBundles, .showsNothing = true});
// Starting a due event puts nothing in front of the player, so a visit full of other popups still starts it: else its
// room stays shut, and the Projects tab says when the next event opens while this one runs.
CONTRIBUTE(HomePopups, 650, "lte", {.stage = HomePopups::Stage::High, .show = &StartDueEvents, .showsNothing = true});
CONTRIBUTE(HomePopups, 655, "lte expired", {.stage = HomePopups::Stage::High, .show = &ShowExpired});
CONTRIBUTE(HomePopups, 1160, "lte running", {.stage = HomePopups::Stage::Low, .show = &ShowRunning});
CONTRIBUTE(HomePopups, 1165, "lte coming soon", {.stage = HomePopups::Stage::Low, .show = &ShowComingSoon});

} // namespace velmora
