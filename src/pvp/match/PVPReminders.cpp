#include "app/control/Notifier.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "services/time/TimeUtils.h"

// The current match's reminders while the game is in the background: as it nears its end, and as its results come.

namespace velmora {

namespace {

constexpr int64_t kBeforeEnd = 4 * TimeUtils::Hour;

Notification Reminder(int64_t delay, const char* key) {
    return delay > 0 ? Notification{.delay = int(delay), .text = Localize(key)} : Notification{};
}

Notification MatchEndsSoon(const LocalNotificationMessage&, bool) {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    return IsActive(match) ? Reminder(TimeRemaining(match) - kBeforeEnd, "PN:PVP_ENDS_SOON") : Notification{};
}

/// The results are in once the match has ended and the opponent's last changes have had time to arrive.
Notification MatchEnded(const LocalNotificationMessage&, bool) {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    return IsActive(match)
               ? Reminder(TimeRemaining(match) - PVPManager::kExpiredAndReadyToEndOffset, "PN:PVP_RESULTS_IN")
               : Notification{};
}

CONTRIBUTE(FeatureReminders, 300, "pvp match ends soon",
           {.type = LocalNotificationType::PVPMatchEndsSoon, .reminder = &MatchEndsSoon});
CONTRIBUTE(FeatureReminders, 300, "pvp match ended",
           {.type = LocalNotificationType::PVPMatchEnded, .reminder = &MatchEnded});

} // namespace

} // namespace velmora
