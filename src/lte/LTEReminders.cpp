#include "app/control/Notifier.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "home/rooms/RoomQueries.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "services/time/TimeUtils.h"

// The reminders of the limited-time rooms and of the unlock weekends, while the game is in the background.

namespace velmora {

namespace {

using TimeUtils::Hour;

/// A start is told of this long after it, once the room has had time to arrive.
constexpr int64_t kAfterStart = 8 * Hour;
constexpr int64_t kAfterStartRemote = 10 * Hour;
/// An end is told of this long before it.
constexpr int64_t kBeforeEnd = 6 * Hour;
constexpr int64_t kBeforeEndRemote = 4 * Hour;

bool StartsWithinAWeek(int64_t start, int64_t now) {
    return start > now && start < now + TimeUtils::Week;
}

Notification RoomStarted(const LocalNotificationMessage&, bool remote) {
    const int64_t now = TimeUtils::ServerTimeNow();
    const Ptr<LTE> next = LTEManager::Instance().FindNextEvent();
    const Ptr<ExpansionMessage> room = next ? next->Expansion() : nullptr;
    if (!room || !StartsWithinAWeek(next->startTime, now)) {
        return {};
    }
    return {.delay = int(next->startTime - now + (remote ? kAfterStartRemote : kAfterStart)),
            .text = Localize("PN:LTE_STARTS_NOW", NameLTE(*room))};
}

/// Of the running events, the last one in their order that ends later than the reminder's lead; none while an unlock
/// weekend runs, which has a reminder of its own.
Notification RoomEndsSoon(const LocalNotificationMessage&, bool remote) {
    if (LTEUnlockManager::IsActive()) {
        return {};
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    Notification reminder;
    for (const Ptr<LTE>& lte : LTEManager::Instance().ActiveLTEs()) {
        const Ptr<ExpansionMessage> room = lte->Expansion();
        if (room && lte->endTime - now - kBeforeEnd > 0) {
            reminder = {.delay = int(lte->endTime - now - (remote ? kBeforeEndRemote : kBeforeEnd)),
                        .text = Localize("PN:LTE_ENDS_SOON", NameLTE(*room))};
        }
    }
    return reminder;
}

Notification WeekendStarted(const LocalNotificationMessage&, bool) {
    const int64_t now = TimeUtils::ServerTimeNow();
    const Ptr<LTEUnlockEventMessage> next = LTEUnlockManager::NextEvent();
    if (!next || !StartsWithinAWeek(LTEUnlockManager::StartTime(*next), now)) {
        return {};
    }
    const bool diy = LTEUnlockManager::IsDIYUnlock(*next);
    return {.delay = int(LTEUnlockManager::StartTime(*next) - now + kAfterStart),
            .text = Localize(diy ? "PN:DIY_UNLOCK_STARTS_NOW" : "PN:LTE_UNLOCK_STARTS_NOW")};
}

Notification WeekendEndsSoon(const LocalNotificationMessage&, bool) {
    const Ptr<LTEUnlockEventMessage> weekend = LTEUnlockManager::IsActive() ? LTEUnlockManager::ActiveEvent() : nullptr;
    if (!weekend) {
        return {};
    }
    const int64_t delay = LTEUnlockManager::EndTime(*weekend) - TimeUtils::ServerTimeNow() - kBeforeEnd;
    if (delay <= 0) {
        return {};
    }
    const bool diy = LTEUnlockManager::IsDIYUnlockActive();
    return {.delay = int(delay), .text = Localize(diy ? "PN:DIY_UNLOCK_ENDS_SOON" : "PN:LTE_UNLOCK_ENDS_SOON")};
}

CONTRIBUTE(FeatureReminders, 100, "lte started", {.type = LocalNotificationType::LTEStarted, .reminder = &RoomStarted});
CONTRIBUTE(FeatureReminders, 100, "lte ends soon",
           {.type = LocalNotificationType::LTEEndsSoon, .reminder = &RoomEndsSoon});
CONTRIBUTE(FeatureReminders, 100, "unlock started",
           {.type = LocalNotificationType::UnlockStarted, .reminder = &WeekendStarted});
CONTRIBUTE(FeatureReminders, 100, "unlock ends soon",
           {.type = LocalNotificationType::UnlockEndsSoon, .reminder = &WeekendEndsSoon});

} // namespace

} // namespace velmora
