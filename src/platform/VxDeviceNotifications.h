#pragma once

#include <string>

namespace velmora {

/// The desktop's stand-in for the notification plugin: it records in the `PlatformLog` what a phone would show.
/// The settings "apiLevel" and "notificationsAllowed" describe that phone. Failures throw `PlatformError`.
class VxDeviceNotifications {
public:
    int apiLevel() const;
    bool hasPermission(const std::string& permission) const;
    void requestPermission(const std::string& permission) const;

    bool deviceNotificationsEnabled() const;
    void scheduleNotification(int slot, int seconds, const std::string& header, const std::string& message,
                              int category, const std::string& summaryText, int id, const std::string& origin) const;
    void cancelNotification(int slot) const;
    void clearAllNotifications() const;
};

} // namespace velmora
