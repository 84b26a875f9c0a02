/*
 * Turns the configured reminder messages into device notifications. Publish clears the old
 * schedule, has Generate build the new list and passes each entry to ScheduleLocal. Generate takes
 * the delay and text from ReminderFor, which tries the energy reminder, then the features' own,
 * then the lapsed player's.
 */
#include "app/control/Notifier.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLives.h"
#include "core/collections/Contributions.h"
#include "engine/core/Random.h"
#include "messages/app/LocalNotificationMessage.h"
#include "platform/ApplicationInfo.h"
#include "services/device/DeviceNotifications.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

using TimeUtils::Hour;

/// With full lives there is nothing to wait for, so the reminder comes after this long.
constexpr int kFullEnergyDelay = 9000;
constexpr int kLapsedTexts = 6;

Global<Notifier> instance;

Notification EnergyReminder(bool remote) {
    // Zero means that the lives are full already: the delay is then 9000 seconds, or 16200 with
    // the two remote hours.
    const int untilFull = UserLives().TimeUntilFullEnergy();
    return {(untilFull == 0 ? kFullEnergyDelay : untilFull) + (remote ? 2 * Hour : 0), Localize("PN:ENERGY_FULL")};
}

Notification LapsedReminder(int interval, bool remote) {
    // An interval of exactly one day already gets the longer lag.
    const int remoteLag = interval >= TimeUtils::Day ? 12 * Hour : 6 * Hour;
    return {interval + (remote ? remoteLag : 0),
            Localize(Format("PN:LAPSED:{0}", Random::Cosmetic().Range(1, kLapsedTexts + 1)))};
}

/// Without a text when there is nothing to say.
Notification ReminderFor(const LocalNotificationMessage& message, bool remote) {
    using enum LocalNotificationType;
    switch (message.notificationType) {
    case EnergyRefilled: return EnergyReminder(remote);
    default: break;
    }
    // The first entry of the right kind that has a function decides. Its answer stands even
    // without a text, so a feature can silence its reminder without the lapsed one taking its
    // place.
    for (const auto& item : Contributions<FeatureReminders>::All()) {
        if (item.entry.type == message.notificationType && item.entry.reminder) {
            return item.entry.reminder(message, remote);
        }
    }
    return LapsedReminder(message.interval, remote);
}

} // namespace

Notifier& Notifier::Instance() {
    return *instance;
}

void Notifier::Publish() {
    // Without this, each call would add its reminders to those of the call before.
    Clear();
    for (const Notification& notification : Generate(false)) {
        ScheduleLocal(notification);
    }
}

void Notifier::Clear() {
    DeviceNotifications::Instance().CancelAllLocalNotifications(false);
}

std::vector<Notification> Notifier::Generate(bool remote) const {
    std::vector<Notification> notifications;
    for (const Ptr<LocalNotificationMessage>& message : App::Config().LocalNotifications) {
        Notification candidate = ReminderFor(*message, remote);
        // The reminder functions need not set the id; it is taken from the message here, before
        // the comparison with a rival.
        candidate.id = message->notificationId;
        // A delay of exactly one week is dropped too.
        if (candidate.delay >= TimeUtils::Week || candidate.text.empty()) {
            continue;
        }
        // Only equal delays compete. If id 7 and then id 3 both fall at 16200 seconds, 3 takes
        // over the place of 7 in the list; with equal ids the later message wins.
        const auto rival = std::ranges::find(notifications, candidate.delay, &Notification::delay);
        if (rival == notifications.end()) {
            notifications.push_back(candidate);
        } else if (candidate.id <= rival->id) {
            *rival = candidate;
        }
    }
    return notifications;
}

void Notifier::ScheduleLocal(const Notification& notification) {
    DeviceNotifications::Instance().ScheduleNotification(notification.delay, notification.text,
                                                         ApplicationInfo::kProductName, notification.category, "", "",
                                                         notification.id, "applicationPause");
}

} // namespace velmora
