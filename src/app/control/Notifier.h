#pragma once

#include "messages/app/LocalNotificationMessage.h"

#include <string>
#include <vector>

namespace velmora {

/// One reminder to show on the device.
struct Notification {
    /// Seconds from now.
    int delay = 0;
    std::string text;
    int id = 0;
    int category = -1;
};

/// The features' own reminders, found by their kind; a kind that no feature claims gets the lapsed player's reminder.
struct FeatureReminders {
    struct Entry {
        LocalNotificationType type{};
        /// Without a text when there is nothing to say.
        Notification (*reminder)(const LocalNotificationMessage& message, bool remote) = nullptr;
    };
};

/// Schedules the reminders that bring a player back while the app is in the background.
class Notifier {
public:
    static Notifier& Instance();

    /// Replaces whatever was scheduled.
    void Publish();
    void Clear();
    /// `remote` gives the longer delays. Of two reminders for one moment, the lower id wins.
    std::vector<Notification> Generate(bool remote) const;
    void ScheduleLocal(const Notification& notification);
};

} // namespace velmora
