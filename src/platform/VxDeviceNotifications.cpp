/*
 * Answers permission and version questions from the settings, and logs each notification request
 * instead of showing it. Requests go through one helper that checks for the simulated failure
 * first, so a failed request leaves no line. No schedule is kept: cancelling or clearing adds a
 * line and changes nothing else.
 */
#include "platform/VxDeviceNotifications.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "platform/PlatformFaults.h"
#include "platform/PlatformLog.h"

namespace velmora {
namespace {

constexpr int kDefaultApiLevel = 33;

void RecordNotification(std::string_view text) {
    PlatformFaults::Check(PlatformFault::Notifications);
    PlatformLog::Write("notification", text);
}

bool NotificationsAllowed() {
    return Settings::Flag("notificationsAllowed", true);
}

} // namespace

int VxDeviceNotifications::apiLevel() const {
    return static_cast<int>(Settings::Number("apiLevel", kDefaultApiLevel));
}

bool VxDeviceNotifications::hasPermission(const std::string&) const {
    // The permission's name is ignored, as one setting answers for them all. Unlike
    // deviceNotificationsEnabled, this still answers while notifications are set to fail.
    return NotificationsAllowed();
}

void VxDeviceNotifications::requestPermission(const std::string& permission) const {
    // Asking grants nothing: hasPermission goes on following the setting.
    RecordNotification("ask for " + permission);
}

bool VxDeviceNotifications::deviceNotificationsEnabled() const {
    PlatformFaults::Check(PlatformFault::Notifications);
    return NotificationsAllowed();
}

void VxDeviceNotifications::scheduleNotification(int slot, int seconds, const std::string& header,
                                                 const std::string& message, int category,
                                                 const std::string& summaryText, int id,
                                                 const std::string& origin) const {
    // The arguments follow the placeholder numbers, not the parameter order: summaryText is {4}
    // and category is {5}. Keep the two in step when adding one.
    RecordNotification(Format("slot {0} in {1} s: {2}: {3} (summary \"{4}\", category {5}, id {6}, origin {7})", slot,
                              seconds, header, message, summaryText, category, id, origin));
}

void VxDeviceNotifications::cancelNotification(int slot) const {
    RecordNotification(Format("slot {0} cancelled", slot));
}

void VxDeviceNotifications::clearAllNotifications() const {
    RecordNotification("all cleared");
}

} // namespace velmora
