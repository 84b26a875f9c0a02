/*
 * Answers questions about the device from the desktop, the settings or fixed values, and performs
 * or records the actions asked of it. Three small helpers put the matching simulated fault in
 * front of an answer or an action. Answers that come later travel through PlatformMessages to a
 * scene object, either the listener named at construction or, for the referrer, one that the
 * caller names. A set fault still throws during the call itself, before such a message is queued.
 */
#include "platform/VxDeviceUtils.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/crypto/Digest.h"
#include "platform/Desktop.h"
#include "platform/PlatformFaults.h"
#include "platform/PlatformLog.h"
#include "platform/PlatformMessages.h"

namespace velmora {
namespace {

// Bytes of the digest that are kept: 8 bytes become 16 hex digits.
constexpr size_t kDerivedIdSize = 8;

void RecordAction(std::string_view action) {
    // Checked before logging, so a failed action is not recorded as done.
    PlatformFaults::Check(PlatformFault::DeviceActions);
    PlatformLog::Write("device", action);
}

/// The answer to a question about the device's state.
template <class T>
T Status(T answer) {
    // The caller has already worked out the answer when this check runs, so a set fault discards
    // the answer but does not prevent the work.
    PlatformFaults::Check(PlatformFault::DeviceStatus);
    return answer;
}

template <class T>
T Identifier(T answer) {
    PlatformFaults::Check(PlatformFault::DeviceIdentifiers);
    return answer;
}

} // namespace

VxDeviceUtils::VxDeviceUtils(std::string listenerName) : _listenerName(std::move(listenerName)) {
    Application::OnLowMemory() += Bind(this, &VxDeviceUtils::OnLowMemory);
}

bool VxDeviceUtils::isTrackingEnabled() const {
    return Identifier(false);
}

std::string VxDeviceUtils::getASID() const {
    // The text "asid" keeps this id different from the push token, which is derived from the same
    // installation id.
    const Bytes digest = Digest::HmacSha256(AsBytes(Desktop::InstallationId()), AsBytes("asid"));
    return Identifier(Digest::ToHex(ByteView(digest).first(kDerivedIdSize)));
}

std::string VxDeviceUtils::getAppSetId() const {
    return Identifier(Desktop::InstallationId());
}

std::string VxDeviceUtils::getAdvertisingId() const {
    return Identifier(std::string());
}

std::string VxDeviceUtils::getOSVersion() const {
    return Identifier(Desktop::SystemVersion());
}

std::string VxDeviceUtils::getLocaleCode() const {
    // Not passed through Identifier, so the locale can be read even while the identifiers are set
    // to fail.
    return Desktop::Locale();
}

std::string VxDeviceUtils::getLanguageCode() const {
    const std::string locale = Desktop::Locale();
    // For "en_US" the underscore is at 2, which gives "en". Without an underscore find returns
    // npos, and substr then gives the whole locale.
    return locale.substr(0, locale.find('_'));
}

int VxDeviceUtils::getThermalState() const {
    return Status(0);
}

std::filesystem::space_info VxDeviceUtils::getDiskSpace() const {
    // The figures are those of the volume that holds the data folder.
    return Status(std::filesystem::space(Application::DataPath()));
}

bool VxDeviceUtils::isPackageInstalled(const std::string&) const {
    return Status(false);
}

std::string VxDeviceUtils::takeLaunchExtra(const std::string& key) {
    // The insertion succeeds only for a new key, so the first call reads the setting and later
    // ones return an empty text. The key counts as taken even if its setting was empty.
    return _takenExtras.insert(key).second ? Settings::Text(key) : "";
}

void VxDeviceUtils::crashGame() const {
    // Ends the process without unwinding the stack or running destructors.
    std::abort();
}

void VxDeviceUtils::OpenDeviceSettings() const {
    RecordAction("open the device's settings");
}

bool VxDeviceUtils::supportOpenNotificationSettings() const {
    return Status(false);
}

void VxDeviceUtils::openNotificationSettings() const {
    RecordAction("open the notification settings");
}

void VxDeviceUtils::openUrl(const std::string& url) const {
    PlatformFaults::Check(PlatformFault::DeviceActions);
    Desktop::OpenLink(url);
}

bool VxDeviceUtils::canOpenUrl() const {
    // A set action fault makes the answer false, in line with openUrl, which would throw. A set
    // status fault throws here instead.
    return Status(!PlatformFaults::IsSet(PlatformFault::DeviceActions) && Desktop::CanOpenLinks());
}

void VxDeviceUtils::openAppInPlayStore(const std::string& url) const {
    RecordAction("open the store page " + url);
}

bool VxDeviceUtils::canRequestReview() const {
    return Status(true);
}

void VxDeviceUtils::requestReview() const {
    RecordAction("ask for a review");
}

// The desktop writes through the mail program that opens mail links.
bool VxDeviceUtils::canComposeEmail() const {
    return Status(true);
}

void VxDeviceUtils::composeEmail(const std::string& email, const std::string& subject, const std::string& body) const {
    PlatformFaults::Check(PlatformFault::DeviceActions);
    Desktop::OpenMailLink(email, subject, body);
}

void VxDeviceUtils::openShareSheet(const std::string& subject, const std::string& body, const std::string&,
                                   const std::string&) const {
    // Throws while actions are set to fail, before the clipboard changes or a completion is
    // queued, so the listener then hears nothing.
    RecordAction("share: " + subject);
    Desktop::SetClipboardText(body);
    PlatformMessages::Send(_listenerName, "OnShareSheetCompleted", R"({"completed":true,"activityType":"clipboard"})");
}

std::string VxDeviceUtils::getStringFromClipboard() const {
    return Status(Desktop::ClipboardText());
}

void VxDeviceUtils::getReferrer(const std::string& listenerName, const std::string& handler) const {
    // The setting is read and the fault checked while the arguments are built, so a failure
    // reaches the caller and not the handler.
    PlatformMessages::Send(listenerName, handler, Identifier(Settings::Text("installReferrer")));
}

void VxDeviceUtils::requestUserConsentIfNeeded() const {
    PlatformFaults::Check(PlatformFault::Consent);
    PlatformMessages::Send(_listenerName, "RequestUserConsentComplete", "notRequired");
}

std::string VxDeviceUtils::getTcfInfo() const {
    PlatformFaults::Check(PlatformFault::Consent);
    return Settings::Text("tcfInfo");
}

bool VxDeviceUtils::supportsHaptics() const {
    // A set fault reads as missing support here, whereas playHaptics throws.
    return !PlatformFaults::IsSet(PlatformFault::Haptics);
}

bool VxDeviceUtils::supportsHapticsAmplitudeControl() const {
    return supportsHaptics();
}

void VxDeviceUtils::playHaptics(const std::vector<int64_t>& durations, const std::vector<float>& intensities) const {
    PlatformFaults::Check(PlatformFault::Haptics);
    std::string steps;
    for (size_t i = 0; i < durations.size(); ++i) {
        // Pairs the two lists by index: durations 20 and 40 with intensities 0.5 and 0.25 give "20
        // ms at 0.5, 40 ms at 0.25". If there are fewer intensities than durations, at() throws
        // std::out_of_range and nothing is logged; surplus intensities are ignored.
        steps += Format("{0}{1} ms at {2}", i == 0 ? "" : ", ", durations[i], intensities.at(i));
    }
    PlatformLog::Write("haptics", steps);
}

// Runs on the application's low-memory signal, but the listener is told through the queue and so
// not inside the signal.
void VxDeviceUtils::OnLowMemory() {
    PlatformMessages::Send(_listenerName, "OnApplicationDidReceiveMemoryWarning", "low");
}

} // namespace velmora
