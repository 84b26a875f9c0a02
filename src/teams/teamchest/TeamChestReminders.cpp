#include "app/control/Notifier.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "messages/events/TeamChestMessages.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamsService.h"
#include "teams/teamchest/TeamChestManager.h"

// The team chest's reminders while the game is in the background, for a member of a team.

namespace velmora {

namespace {

/// A start is told of this long after it; an end this long before it.
constexpr int64_t kAfterStart = 8 * TimeUtils::Hour;
constexpr int64_t kBeforeEnd = 8 * TimeUtils::Hour;

Notification Reminder(int64_t delay, const char* key) {
    return delay > 0 ? Notification{.delay = int(delay), .text = Localize(key)} : Notification{};
}

Notification ChestStarted(const LocalNotificationMessage&, bool) {
    const Ptr<TeamChestEventMessage> next =
        PlayerTeam::TeamId() != 0 ? TeamChestManager::Instance().NextEvent() : nullptr;
    if (!next) {
        return {};
    }
    return Reminder(StartTime(*next) - TimeUtils::ServerTimeNow() + kAfterStart, "PN:TEAM_CHEST_START");
}

/// The chest that runs, else the next one.
Notification ChestEndsSoon(const LocalNotificationMessage&, bool) {
    if (PlayerTeam::TeamId() == 0) {
        return {};
    }
    TeamChestManager& manager = TeamChestManager::Instance();
    Ptr<TeamChestEventMessage> event = manager.CurrentEvent();
    if (!event || !IsActive(*event)) {
        event = manager.NextEvent();
    }
    if (!event) {
        return {};
    }
    return Reminder(EndTime(*event) - TimeUtils::ServerTimeNow() - kBeforeEnd, "PN:TEAM_CHEST_ENDS_SOON");
}

CONTRIBUTE(FeatureReminders, 200, "team chest started",
           {.type = LocalNotificationType::TeamChestStarted, .reminder = &ChestStarted});
CONTRIBUTE(FeatureReminders, 200, "team chest ends soon",
           {.type = LocalNotificationType::TeamChestEndsSoon, .reminder = &ChestEndsSoon});

} // namespace

} // namespace velmora
