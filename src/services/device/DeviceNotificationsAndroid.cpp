#include "services/device/DeviceNotificationsAndroid.h"

#include "engine/app/Preferences.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/DeviceStateMessages.h"
#include "platform/ApplicationInfo.h"
#include "platform/PushMessaging.h"
#include "services/Hooks.h"
#include "services/time/TimeUtils.h"

namespace velmora {
namespace {

constexpr char kScheduledCountKey[] = "androidNotificationCount";

Global<DeviceNotificationsAndroid> notifications;

} // namespace

DeviceNotifications& DeviceNotifications::Instance() {
    return *notifications;
}

void DeviceNotificationsAndroid::RegisterForRemoteNotification() {
    if (std::exchange(isRegistered, true)) {
        return;
    }
    Log::Info("DeviceNotificationsAndroidRegisterForRemoteNotification()");
    PushMessaging::TokenReceived() += Bind(this, &DeviceNotificationsAndroid::OnTokenReceived);
    PushMessaging::RequestToken();
    RequestPermissionIfDue();
}

void DeviceNotificationsAndroid::UnregisterForRemoteNotification() {
    PushMessaging::TokenReceived() -= Bind(this, &DeviceNotificationsAndroid::OnTokenReceived);
}

bool DeviceNotificationsAndroid::DeviceNotificationsEnabled() {
    Log::Info("DeviceNotificationsAndroid.DeviceNotificationsEnabled");
    try {
        return _vxAndroidUtils.deviceNotificationsEnabled();
    } catch (const std::exception& error) {
        Log::Error("VxAndroid: Failed to check if device notifications are enabled: {0}", error.what());
        return false;
    }
}

void DeviceNotificationsAndroid::ScheduleNotification(int seconds, const std::string& message,
                                                      const std::string& header, int category,
                                                      const std::string& summaryText, const std::string&, int id,
                                                      const std::string& origin) {
    const int slot = Preferences::GetInt(kScheduledCountKey);
    try {
        _vxAndroidUtils.scheduleNotification(slot, seconds, header.empty() ? ApplicationInfo::kProductName : header,
                                             message, category, summaryText, id, origin);
        Preferences::SetInt(kScheduledCountKey, slot + 1);
    } catch (const std::exception& error) {
        Log::Info("Schedule notification exception: {0}", error.what());
    }
}

void DeviceNotificationsAndroid::CancelAllLocalNotifications(bool) {
    for (int slot = 0, count = Preferences::GetInt(kScheduledCountKey); slot < count; ++slot) {
        _vxAndroidUtils.cancelNotification(slot);
    }
    Preferences::SetInt(kScheduledCountKey, 0);
}

void DeviceNotificationsAndroid::ClearAllNotifications() {
    _vxAndroidUtils.clearAllNotifications();
}

void DeviceNotificationsAndroid::RequestPermissionIfDue() {
    AppStateMessage* state = Hooks().state();
    if (!state || _vxAndroidUtils.apiLevel() < kPermissionDialogMinVersion ||
        _vxAndroidUtils.hasPermission(kPermissionString)) {
        return;
    }
    if (!state->androidNotificationPermission) {
        state->androidNotificationPermission = New<AndroidNotificationPermissionMessage>();
    }

    AndroidNotificationPermissionMessage& asked = *state->androidNotificationPermission;
    const int64_t now = TimeUtils::Now();
    if (asked.shownCount >= kPermissionDialogMaxShowCount ||
        now - asked.lastShownTime < kPermissionDialogDelayDuration) {
        return;
    }
    ++asked.shownCount;
    asked.lastShownTime = now;
    _vxAndroidUtils.requestPermission(kPermissionString);
}

void DeviceNotificationsAndroid::OnTokenReceived(const std::string& token) {
    Hooks().setPushTokens(token, token);
}

} // namespace velmora
