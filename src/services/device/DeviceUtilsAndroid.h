/*
 * Declares the device bridge for Android and settles inline the questions whose answer is fixed
 * there. Identifiers that the platform doesn't offer are empty texts, and requests with no
 * counterpart do nothing. The rest goes to one plugin object, which the constructor ties to the
 * listener by name. The cached members start empty and are filled on first use, so const access to
 * them isn't possible through the getters. The social game network methods aren't overridden,
 * which leaves that feature unsupported.
 */
#pragma once

#include "platform/VxDeviceUtils.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

/// The device bridge over the device plugin. A call that the plugin fails is logged and answered with a fallback.
class DeviceUtilsAndroid : public DeviceUtils {
public:
    // Last part of the launch extra's key, after the application identifier and a dot. Whatever
    // writes the extra has to use the same name.
    static constexpr char kNotificationInfoKey[] = "notificationInfo";

    DeviceUtilsAndroid();
    // Covers a start of the game from a notification; later returns are covered by
    // HandleApplicationPause(). It needs the finished object, as the plugin member is used.
    void OnCreated() { HandleNotificationInfo(false); }

    std::string Idfv() override { return {}; }
    std::string Idfa() override { return {}; }
    std::string CachedSessionToken() override { return {}; }
    // The token is dropped, so CachedSessionToken() stays empty even after a call to this.
    void CacheSessionToken(const std::string&) override {}
    bool TrackingEnabled() override;
    std::string Adid() override { return {}; }
    std::string Asid() override;
    std::string Appsid() override;
    std::string AdvertisingId() override;
    std::string WindowsSystemIdForPublisher() override { return {}; }
    std::string WindowsHardwareId() override { return {}; }
    std::string MacAddress() override { return {}; }

    std::string OSName() override { return kAndroidOsName; }
    std::string OSVersion() override;
    std::string Model() override;
    std::string HWModel() override { return {}; }
    std::string UserFriendlyModel() override;
    bool IsiOSAppOnMac() override { return false; }
    bool IsAmazonDevice() override { return false; }
    bool IsLowEndDevice() override { return false; }
    bool SupportsRewardedVideoAds() override { return true; }

    std::string LocaleCode() override;
    std::string LanguageCode() override;
    std::string StoreCountryCode() override;

    int TotalSystemMemory() override;
    int TotalUsedMemory() override;
    OrderedMap<std::string, std::string> GetDiskInfo() override;
    int GetThermalState() override;
    // The full height, meaning that no part of the screen is counted as covered by a keyboard.
    int KeyboardHeight() override { return ScreenHeight(); }

    void CrashGame() override { _vxAndroidUtils.crashGame(); }
    void HandleApplicationPause(bool pause) override;

    bool SupportOpenDeviceSettings() override { return true; }
    void OpenDeviceSettings() override;
    bool SupportOpenAppNotificationSettings() override;
    void OpenAppNotificationSettings() override;
    bool OpenURL(const std::string& url) override;
    bool CanOpenURL() override;
    // Can be true without asking the plugin because RequestReview() falls back to the store page.
    bool CanRequestReview() override { return true; }
    void RequestReview() override;
    bool CanComposeEmail() override;
    void ComposeEmail(const std::string& email, const std::string& subject, const std::string& message) override;
    bool CanOpenShareSheet() override { return true; }
    void OpenShareSheet(const std::string& subject, const std::string& body, const std::string& bodyWithoutUrl,
                        const std::string& url) override;
    std::string GetStringFromClipboard() override;
    bool HasInstalled(const std::string& urlScheme) override;
    void ShowProduct(const std::string& productID) override;

    void GetInstallReferrer() override;
    // Stays the same for good, since RequestAttAuthorization() does nothing; code that waits for a
    // decision would wait forever.
    AttAuthorization AttAuthorizationStatus() override { return AttAuthorization::NotDetermined; }
    void RequestAttAuthorization() override {}
    void RegisterAppForAdNetworkAttribution() override {}
    void UpdateConversionValue(int) override {}
    void RequestUserConsentIfNeeded(Action<> formShownCallback, Action<> completeCallback) override;
    Ptr<TcfInfoMessage> TcfInfo() override;

    // There is no engine to start, so this only tells whether haptics can be played, and stopping
    // needs no work.
    bool StartHapticsEngine() override { return SupportsHaptics(); }
    void StopHapticsEngine() override {}
    void PlayHaptics(const std::vector<int64_t>& durations, const std::vector<float>& intensities) override;
    bool SupportsHaptics() override { return _vxAndroidUtils.supportsHaptics(); }
    bool SupportsHapticsAmplitudeControl() override { return _vxAndroidUtils.supportsHapticsAmplitudeControl(); }

private:
    /// Asks the plugin until it has given a text.
    std::string CachedText(std::string& cache, std::string (VxDeviceUtils::*ask)() const, std::string_view failure);
    void HandleNotificationInfo(bool fromBackground);

    VxDeviceUtils _vxAndroidUtils;
    // Empty until the plugin has answered, which keeps "not known yet" apart from a known false.
    std::optional<bool> _trackingEnabled;
    // In this and the next three texts, empty means not obtained yet and makes CachedText() ask
    // again.
    std::string _asid;
    std::string _appsid;
    std::string _osVersion;
    std::string _advertisingId;
};

} // namespace velmora
