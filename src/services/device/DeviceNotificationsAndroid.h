/*
 * Declares the Android side of the game's notifications: scheduling, cancelling and registering
 * are overridden here, the constants set the terms for asking the notification permission, and the
 * plugin object is held by value.
 */
#pragma once

#include "platform/VxDeviceNotifications.h"
#include "services/device/DeviceNotifications.h"

namespace velmora {

/// Notifications over the notification plugin and the push-messaging service.
class DeviceNotificationsAndroid : public DeviceNotifications {
public:
    // Android has the user grant this permission at run time from API level 33 on; on earlier
    // versions there is nothing to ask.
    static constexpr char kPermissionString[] = "android.permission.POST_NOTIFICATIONS";
    static constexpr int kPermissionDialogMaxShowCount = 2;
    static constexpr int kPermissionDialogDelayDuration = 604800;
    static constexpr int kPermissionDialogMinVersion = 33;

    /// Empty: the token comes through the push-messaging service.
    std::string NotificationToken() override { return {}; }
    void RegisterForRemoteNotification() override;
    void UnregisterForRemoteNotification() override;
    bool DeviceNotificationsEnabled() override;
    void ScheduleNotification(int seconds, const std::string& message, const std::string& header, int category,
                              const std::string& summaryText, const std::string& name, int id,
                              const std::string& origin) override;
    void CancelAllLocalNotifications(bool trackingEnabled) override;
    void ClearAllNotifications() override;
    // Callers can't learn of a failed registration from this, since the text is empty whatever
    // happened.
    std::string RegistrationError() override { return {}; }

private:
    void RequestPermissionIfDue();
    void OnTokenReceived(const std::string& token);

    VxDeviceNotifications _vxAndroidUtils;
    bool isRegistered = false;
};

} // namespace velmora
