/*
 * Answers the game's questions about an Android device by forwarding them to the device plugin,
 * the desktop layer or the app state. Most plugin calls pass through TryPlugin() or AskPlugin(),
 * which turn an exception into a log line and a fallback value. Identifiers and locale texts are
 * kept in members once known, with empty meaning that the next call asks again. Some requests
 * return no result here: their answers come back as messages to DeviceUtilsListener, which raises
 * signals or sends events. Notification data left in the launch extras is picked up at creation
 * and on each return from the background.
 */
#include "services/device/DeviceUtilsAndroid.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/DeviceStateMessages.h"
#include "platform/ApplicationInfo.h"
#include "platform/Desktop.h"
#include "services/Hooks.h"
#include "services/WireText.h"
#include "services/device/DeviceCallbacks.h"

namespace velmora {
namespace {

constexpr int kKilobytesPerMegabyte = 1024;
// Differs from the base class's default of 0, so a failed query can be told from a state of 0.
constexpr int kUnknownThermalState = -1;

/// Logs a failure under `failure`, whose "{0}" is the reason. Answers whether the call succeeded.
template <class Call>
bool TryPlugin(std::string_view failure, Call call) {
    // True means only that the call returned without throwing, not that what it started has
    // finished. Exceptions not derived from std::exception pass through to the caller.
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log::Error(failure, error.what());
        return false;
    }
}

template <class T, class Call>
T AskPlugin(std::string_view failure, T fallback, Call call) {
    // When the call throws, the assignment never happens and the parameter still holds the
    // caller's fallback.
    TryPlugin(failure, [&] { fallback = call(); });
    return fallback;
}

// Chooses the script, which the bare code "zh" doesn't tell. "zh_TW", "zh_HK" and any locale
// ending in "#Hant" give "zh-Hant"; the rest, such as "zh_CN" or plain "zh", give "zh-Hans".
// Lower-casing first makes the letter case irrelevant.
std::string ChineseLanguageCode(const std::string& localeCode) {
    const std::string locale = ToLower(localeCode);
    return locale == "zh_tw" || locale == "zh_hk" || locale.ends_with("#hant") ? "zh-Hant" : "zh-Hans";
}

} // namespace

// The plugin is told at construction which object takes its messages, so the listener singleton is
// already reached here.
DeviceUtilsAndroid::DeviceUtilsAndroid() : _vxAndroidUtils(ListenerName()) {}

// A known answer, false included, is kept and not asked for again. A failed call leaves the
// optional empty: this call returns false and the next one tries once more.
bool DeviceUtilsAndroid::TrackingEnabled() {
    if (!_trackingEnabled) {
        TryPlugin("VxAndroid: Error getting tracking enabled: {0}",
                  [&] { _trackingEnabled = _vxAndroidUtils.isTrackingEnabled(); });
    }
    return _trackingEnabled.value_or(false);
}

std::string DeviceUtilsAndroid::Asid() {
    return CachedText(_asid, &VxDeviceUtils::getASID, "VxAndroid: Error getting ASID: {0}");
}

std::string DeviceUtilsAndroid::Appsid() {
    return CachedText(_appsid, &VxDeviceUtils::getAppSetId, "VxAndroid: Error getting AppSetID: {0}");
}

std::string DeviceUtilsAndroid::AdvertisingId() {
    return CachedText(_advertisingId, &VxDeviceUtils::getAdvertisingId, "VxAndroid: Error getting advertising id: {0}");
}

std::string DeviceUtilsAndroid::OSVersion() {
    return CachedText(_osVersion, &VxDeviceUtils::getOSVersion, "VxAndroid: Error getting OS version: {0}");
}

std::string DeviceUtilsAndroid::Model() {
    return Desktop::Model();
}

// The name comes from the app state when there is one with a name in it. Nothing is cached, so the
// result changes from the raw model to that name once the state arrives.
std::string DeviceUtilsAndroid::UserFriendlyModel() {
    const AppStateMessage* state = Hooks().state();
    return state && !state->deviceName.empty() ? state->deviceName : Model();
}

// Kept once it isn't empty, so later calls, including those from CountryCode() and LanguageCode(),
// don't ask the plugin again.
std::string DeviceUtilsAndroid::LocaleCode() {
    if (_localeCode.empty()) {
        _localeCode = _vxAndroidUtils.getLocaleCode();
    }
    return _localeCode;
}

std::string DeviceUtilsAndroid::LanguageCode() {
    if (_languageCode.empty()) {
        const std::string code = _vxAndroidUtils.getLanguageCode();
        // Only Chinese needs the locale as well: "zh" with "zh_HK" becomes "zh-Hant", while "en"
        // is taken as it is.
        _languageCode = EqualsIgnoreCase(code, "zh") ? ChineseLanguageCode(LocaleCode()) : code;
    }
    return _languageCode;
}

// Comes from the app state, not from the plugin. Until a state with a country has arrived the
// result is blank and each call looks again; after that the first value found is kept.
std::string DeviceUtilsAndroid::StoreCountryCode() {
    if (const AppStateMessage* state = Hooks().state(); state && Unicode::IsBlank(_storeCountryCode)) {
        _storeCountryCode = state->storeCountryCode;
    }
    return _storeCountryCode;
}

int DeviceUtilsAndroid::TotalSystemMemory() {
    return Desktop::TotalMemoryMegabytes();
}

int DeviceUtilsAndroid::TotalUsedMemory() {
    // The fraction is dropped: 2559 kilobytes give 2 megabytes.
    return static_cast<int>(Desktop::PrivateMemoryKilobytes() / kKilobytesPerMegabyte);
}

OrderedMap<std::string, std::string> DeviceUtilsAndroid::GetDiskInfo() {
    // The fallback is value-initialized, so after a failure both entries are present and read "0".
    // A reader can't tell that from a full disk by "freeSpace" alone, but "totalSpace" is 0 as
    // well.
    const auto space = AskPlugin("VxAndroid: Failed to get disk space details: {0}", std::filesystem::space_info{},
                                 [&] { return _vxAndroidUtils.getDiskSpace(); });
    // The available figure is the space that an unprivileged process can use, which may be less
    // than all the free space.
    return {{"totalSpace", Concat(space.capacity)}, {"freeSpace", Concat(space.available)}};
}

int DeviceUtilsAndroid::GetThermalState() {
    return AskPlugin("VxAndroid: Failed to check thermal state: {0}", kUnknownThermalState,
                     [&] { return _vxAndroidUtils.getThermalState(); });
}

void DeviceUtilsAndroid::HandleApplicationPause(bool pause) {
    // False means that the game is back in front, perhaps because the player tapped a
    // notification, so the launch extras are looked at again.
    if (!pause) {
        HandleNotificationInfo(true);
    }
}

void DeviceUtilsAndroid::OpenDeviceSettings() {
    TryPlugin("VxAndroid: Failed to open device settings: {0}", [&] { _vxAndroidUtils.OpenDeviceSettings(); });
}

bool DeviceUtilsAndroid::SupportOpenAppNotificationSettings() {
    return AskPlugin("VxAndroid: Failed to check if opening notification settings is supported: {0}", false,
                     [&] { return _vxAndroidUtils.supportOpenNotificationSettings(); });
}

void DeviceUtilsAndroid::OpenAppNotificationSettings() {
    TryPlugin("VxAndroid: Failed to open app notification settings: {0}",
              [&] { _vxAndroidUtils.openNotificationSettings(); });
}

bool DeviceUtilsAndroid::OpenURL(const std::string& url) {
    return TryPlugin("VxAndroid: Failed to open URL: {0}", [&] { _vxAndroidUtils.openUrl(url); });
}

bool DeviceUtilsAndroid::CanOpenURL() {
    return AskPlugin("VxAndroid: Failed to check if a URL can be opened: {0}", false,
                     [&] { return _vxAndroidUtils.canOpenUrl(); });
}

// The store page is opened when the plugin says that it can't request a review or when that check
// fails. If the check succeeds but the request itself throws, the failure is logged and no page
// opens.
void DeviceUtilsAndroid::RequestReview() {
    if (AskPlugin("VxAndroid: Failed to check if can request review: {0}", false,
                  [&] { return _vxAndroidUtils.canRequestReview(); })) {
        TryPlugin("VxAndroid: Failed to request review: {0}", [&] { _vxAndroidUtils.requestReview(); });
        return;
    }
    OpenURL(Concat("https://", Settings::Text("legacyStoreHost", "store.example"),
                   "/details?id=", ApplicationInfo::kIdentifier));
}

bool DeviceUtilsAndroid::CanComposeEmail() {
    return AskPlugin("VxAndroid: Failed to check if can compose email: {0}", false,
                     [&] { return _vxAndroidUtils.canComposeEmail(); });
}

void DeviceUtilsAndroid::ComposeEmail(const std::string& email, const std::string& subject,
                                      const std::string& message) {
    TryPlugin("VxAndroid: Failed to compose email: {0}",
              [&] { _vxAndroidUtils.composeEmail(email, subject, message); });
}

void DeviceUtilsAndroid::OpenShareSheet(const std::string& subject, const std::string& body,
                                        const std::string& bodyWithoutUrl, const std::string& url) {
    TryPlugin("VxAndroid: Failed to open share sheet: {0}",
              [&] { _vxAndroidUtils.openShareSheet(subject, body, bodyWithoutUrl, url); });
}

std::string DeviceUtilsAndroid::GetStringFromClipboard() {
    return AskPlugin("VxAndroid: Failed to get string from clipboard: {0}", std::string(),
                     [&] { return _vxAndroidUtils.getStringFromClipboard(); });
}

bool DeviceUtilsAndroid::HasInstalled(const std::string& urlScheme) {
    // The argument is passed on as a package name, so callers on Android must give one rather than
    // a URL scheme.
    return AskPlugin("VxAndroid: Failed to check if package is installed: {0}", false,
                     [&] { return _vxAndroidUtils.isPackageInstalled(urlScheme); });
}

// Needs no LoadProduct() first: this class leaves that method as the base's empty one, and the
// page is found by the product ID alone.
void DeviceUtilsAndroid::ShowProduct(const std::string& productID) {
    const std::string url =
        Concat("https://", Settings::Text("storeHost", "store.example"), "/store/apps/details?id=", productID);
    TryPlugin("VxAndroid: Failed to open product: {0}", [&] { _vxAndroidUtils.openAppInPlayStore(url); });
}

// The referrer comes back as a message to the named object. The method name is plain text here, so
// it must stay equal to the listener's handler name; the compiler won't notice a mismatch.
void DeviceUtilsAndroid::GetInstallReferrer() {
    TryPlugin("VxAndroid: Failed to get install referrer: {0}",
              [&] { _vxAndroidUtils.getReferrer(ListenerName(), "OnApplicationDidReceiveInstallReferrer"); });
}

void DeviceUtilsAndroid::RequestUserConsentIfNeeded(Action<> formShownCallback, Action<> completeCallback) {
    // Both callbacks are added before the plugin is asked, so that an early answer finds them.
    // They aren't removed here because the listener empties each signal as it raises it.
    OnRequestUserConsentFormShown() += std::move(formShownCallback);
    OnRequestUserConsentComplete() += std::move(completeCallback);
    TryPlugin("VxAndroid: Error while requesting user consent : {0}",
              [&] { _vxAndroidUtils.requestUserConsentIfNeeded(); });
}

// Null also stands for a failure: an exception from the plugin or from reading the JSON is logged
// as its bare reason.
Ptr<TcfInfoMessage> DeviceUtilsAndroid::TcfInfo() {
    return AskPlugin("{0}", Ptr<TcfInfoMessage>(),
                     [&] { return Json::FromJson<TcfInfoMessage>(_vxAndroidUtils.getTcfInfo()); });
}

void DeviceUtilsAndroid::PlayHaptics(const std::vector<int64_t>& durations, const std::vector<float>& intensities) {
    _vxAndroidUtils.playHaptics(durations, intensities);
}

// The member pointer lets one routine serve several plugin getters. `cache` must be the field that
// belongs to that getter; it stays unchanged if the call throws, and the empty text is returned.
std::string DeviceUtilsAndroid::CachedText(std::string& cache, std::string (VxDeviceUtils::*ask)() const,
                                           std::string_view failure) {
    if (cache.empty()) {
        TryPlugin(failure, [&] { cache = (_vxAndroidUtils.*ask)(); });
    }
    return cache;
}

void DeviceUtilsAndroid::HandleNotificationInfo(bool fromBackground) {
    // For an identifier "com.example.game" the key is "com.example.game.notificationInfo".
    const std::string key = Format("{0}.{1}", ApplicationInfo::kIdentifier, kNotificationInfoKey);
    if (const auto info = ReadPluginJson<NotificationResponseCallbackJson>(_vxAndroidUtils.takeLaunchExtra(key))) {
        // Set here from the caller's knowledge, replacing whatever the JSON held: false at
        // creation, true on a return from the background.
        info->fromBackground = fromBackground;
        HandleNotificationResponseReceived(*info);
    }
}

} // namespace velmora
