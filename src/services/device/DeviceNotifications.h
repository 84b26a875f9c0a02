#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// Registers for push notifications, and schedules and cancels local ones. Main thread only.
class DeviceNotifications : public Object {
public:
    static DeviceNotifications& Instance();

    virtual std::string NotificationToken() = 0;
    virtual void RegisterForRemoteNotification() = 0;
    virtual void UnregisterForRemoteNotification() = 0;
    virtual bool DeviceNotificationsEnabled() = 0;
    /// Shows the message after so many seconds. An empty header stands for the game's name.
    virtual void ScheduleNotification(int seconds, const std::string& message, const std::string& header, int category,
                                      const std::string& summaryText, const std::string& name, int id,
                                      const std::string& origin) = 0;
    virtual void CancelAllLocalNotifications(bool trackingEnabled) = 0;
    virtual void ClearAllNotifications() = 0;
    virtual std::string RegistrationError() = 0;
};

/// For platforms without notifications.
class DeviceNotificationsDefault : public DeviceNotifications {
public:
    std::string NotificationToken() override { return {}; }
    void RegisterForRemoteNotification() override {}
    void UnregisterForRemoteNotification() override {}
    bool DeviceNotificationsEnabled() override { return false; }
    void ScheduleNotification(int, const std::string&, const std::string&, int, const std::string&, const std::string&,
                              int, const std::string&) override {}
    void CancelAllLocalNotifications(bool) override {}
    void ClearAllNotifications() override {}
    std::string RegistrationError() override { return {}; }
};

} // namespace velmora
