/*
 * Picks the season pass dialog to show for a given priority and returns whether one was presented.
 * The high priority path first closes a season that ended without the player being told, then
 * starts the next one; the low priority path announces an upcoming season, spaced by a reminder
 * interval. ShowDialogIfNeeded asks the season pass gate for both, while the Present methods do
 * not ask it.
 */
#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/user/SavedFields.h"
#include "seasonpass/SeasonPassGates.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/views/SeasonPassGenericView.h"
#include "seasonpass/views/SeasonPassPremiumInfoView.h"
#include "seasonpass/views/SeasonPassView.h"
#include "services/time/TimeUtils.h"
#include "store/StoreManagerWeb.h"

namespace velmora {

namespace {

using ViewType = SeasonPassGenericView::ViewType;

// Null stands for a missing user as well as a user without a saved record, so callers need just
// one test.
Ptr<UserSeasonPassEventMessage> PlayerRecord() {
    const Ptr<UserStateMessage> user = App::User().User();
    return user ? kSavedSeasonPass.Of(user) : nullptr;
}

} // namespace

bool SeasonPassManager::ShowDialogIfNeeded(bool highPriority) {
    if (!SeasonPassGates::IsSeasonPass()) {
        return false;
    }
    return highPriority ? ShowHighPriorityDialog() : ShowLowPriorityDialog();
}

bool SeasonPassManager::ShowLowPriorityDialog() {
    const int64_t now = TimeUtils::ServerTimeNow();
    // Without a record no reminder has been noted, so the check passes. With one, more than the
    // full interval must have gone by; a gap equal to it still waits.
    if (const Ptr<UserSeasonPassEventMessage> record = PlayerRecord();
        record && now - record->lastUpcomingEventNotifyTime <= kUpcomingEventReminderInterval) {
        return false;
    }
    const Ptr<SeasonPassEventMessage> upcoming = GetUpcomingEvent(false);
    // Leaving here, before the time is stamped, keeps the reminder due for a later call.
    if (!upcoming || !SeasonPassEvent::AssetsReady(*upcoming, true)) {
        return false;
    }
    const Ptr<UserStateMessage> user = App::User().User();
    // The reminder time is kept on the record, so a player without one gets a fresh record to hold
    // it.
    if (!kSavedSeasonPass.Of(user)) {
        kSavedSeasonPass.Of(user) = New<UserSeasonPassEventMessage>();
    }
    kSavedSeasonPass.Of(user)->lastUpcomingEventNotifyTime = now;
    SeasonPassGenericView::Present(ViewType::ComingSoon, upcoming);
    return true;
}

bool SeasonPassManager::ShowHighPriorityDialog() {
    if (GetActiveEvent(false)) {
        return false;
    }
    const Ptr<UserSeasonPassEventMessage> record = PlayerRecord();
    const Ptr<SeasonPassEventMessage> last = record ? GetSeasonPass(record->id) : nullptr;
    const bool webWaiting = StoreManagerWeb::Instance().IsWaitingForCatalog();
    if (last && !record->eventEndDialogSeen && SeasonPassEvent::IsExpired(*last)) {
        // While the ended season cannot be shown yet, this returns instead of going on, so the
        // next season is not started before the player has seen the last one end.
        if (webWaiting || !SeasonPassEvent::AssetsReady(*last, true)) {
            return false;
        }
        // Unclaimed rewards open the season view in its collecting mode instead of the closing
        // dialog. The end is not marked as seen on this path.
        if (SeasonPassEvent::HasRewardToCollect(*last)) {
            PresentSeasonPassView(last, true, false, true);
            return true;
        }
        // Handed to the view in two places, so whichever callback runs marks the end as seen;
        // until that happens the closing dialog stays due.
        const Action<> seen = [last] { SeasonPassEvent::SetEventEndDialogSeen(*last, true); };
        SeasonPassGenericView::Present(ViewType::Over, last, seen, "", seen);
        return true;
    }
    // Asked before StartNextEvent, so that no season is started while its dialog would be held
    // back.
    if (!HasCompletedTutorial(Tutorials::SeasonPassHUDIcon) || webWaiting) {
        return false;
    }
    const Ptr<SeasonPassEventMessage> started = StartNextEvent();
    if (!started) {
        return false;
    }
    SeasonPassGenericView::Present(ViewType::Available, started, [started] {
        SeasonPassManager::Instance().PresentSeasonPassView(started, false, true, false);
    });
    return true;
}

void SeasonPassManager::PresentSeasonPassView(const Ptr<SeasonPassEventMessage>& event,
                                              bool suppressPurchaseUpsellTooltip, bool checkPendingPurchases,
                                              bool postEventRewardCollection, Action<> dismissed) {
    SeasonPassView::Present(event, suppressPurchaseUpsellTooltip, checkPendingPurchases, postEventRewardCollection,
                            std::move(dismissed));
}

// Does nothing when no season is active; otherwise the view is also told to check for pending
// purchases.
void SeasonPassManager::PresentSeasonPassView() {
    if (const Ptr<SeasonPassEventMessage> event = GetActiveEvent(false)) {
        PresentSeasonPassView(event, false, true, false);
    }
}

void SeasonPassManager::PresentSeasonPassPremiumInfoView(const Ptr<SeasonPassEventMessage>& event,
                                                         const std::string& origin, Action<PurchaseType> purchased,
                                                         Action<bool> dismissed) {
    SeasonPassPremiumInfoView::Present(event, origin, std::move(purchased), std::move(dismissed));
}

} // namespace velmora
