#pragma once

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"

#include <optional>

namespace velmora {

class NotificationResponseCallbackJson;
class SocialGameNetworkAuthenticationCallbackJson;
class TcfInfoMessage;
template <class T>
class CachedValue;

/// The one place where the game asks the device about itself and asks it to do things. A text that the device cannot
/// give is empty. Main thread only.
class DeviceUtils : public Object {
public:
    enum class AttAuthorization { NotDetermined, Restricted, Denied, Authorized };

    struct ThermalState {
        int state = 0;
    };

    static constexpr char kAndroidOsName[] = "Android";
    static constexpr char kiOSName[] = "iPhone OS";

    static DeviceUtils& Instance();

    static Signal<>& DidReceiveMemoryWarning();
    /// The two consent events forget their handlers once raised.
    static Signal<>& OnRequestUserConsentFormShown();
    static Signal<>& OnRequestUserConsentComplete();
    static Signal<>& OnSocialGameNetworkLoginShown();
    static Signal<bool>& OnSocialGameNetworkAuthenticationComplete();

    static bool PortraitOrientationEnabled();
    static bool LandscapeOrientationEnabled();
    static bool IsGamePortraitOrientation();
    static bool IsGameLandscapeOrientation();
    static float DeviceSizeInInches();
    /// The longer side over the shorter.
    static float ScreenAspectRatio();
    static bool IsTabletAspectRatio();
    /// A phone much longer than it is wide, whose views move in from its rounded corners.
    static bool IsReallyWidePhone();
    static int ScreenWidth();
    static int ScreenHeight();

    DeviceUtils();
    ~DeviceUtils() override;

    Rect SafeArea() const;
    /// "US" for the locale "en_US".
    std::string CountryCode();
    /// Asks the device at most once in 16 frames.
    int GetCachedThermalState();
    /// The name of the scene object to which the platform sends its answers.
    std::string ListenerName() const;
    void ExitGame();
    void Breadcrumb(std::string_view /*message*/) {}
    void HandleNotificationResponseReceived(const NotificationResponseCallbackJson& info);

    void AuthenticateSocialGameNetwork(bool showLogin, Action<bool> completeCallback, Action<> loginShownCallback);
    void HandleSocialGameNetworkLoginShown();
    void HandleSocialGameNetworkAuthenticationComplete(const SocialGameNetworkAuthenticationCallbackJson& info);
    bool SocialGameNetworkAuthenticated() const { return _lastSocialGameNetworkAuthenticationStatus.value_or(false); }

    virtual std::string Idfv() = 0;
    virtual std::string Idfa() = 0;
    virtual std::string CachedSessionToken() = 0;
    virtual void CacheSessionToken(const std::string& sessionToken) = 0;
    virtual bool TrackingEnabled() = 0;
    virtual std::string Adid() = 0;
    virtual std::string Asid() = 0;
    virtual std::string Appsid() = 0;
    virtual std::string AdvertisingId() = 0;
    virtual std::string WindowsSystemIdForPublisher() = 0;
    virtual std::string WindowsHardwareId() = 0;
    virtual std::string MacAddress() = 0;

    virtual std::string OSName() = 0;
    virtual std::string OSVersion() = 0;
    virtual std::string Model() = 0;
    virtual std::string HWModel() = 0;
    virtual std::string UserFriendlyModel() { return Model(); }
    virtual bool IsiOSAppOnMac() = 0;
    virtual bool IsAmazonDevice() = 0;
    virtual bool IsLowEndDevice() = 0;
    virtual bool SupportsRewardedVideoAds() = 0;

    virtual std::string LocaleCode() = 0;
    virtual std::string LanguageCode() = 0;
    virtual std::string StoreCountryCode() = 0;

    /// In megabytes.
    virtual int TotalSystemMemory() = 0;
    virtual int TotalUsedMemory() = 0;
    /// "totalSpace" and "freeSpace", in bytes.
    virtual OrderedMap<std::string, std::string> GetDiskInfo() = 0;
    virtual int GetThermalState() { return 0; }
    /// The height in pixels of what the on-screen keyboard leaves visible.
    virtual int KeyboardHeight() = 0;

    virtual void CrashGame() = 0;
    virtual void DebugDisableMetal(bool /*disable*/) {}
    virtual bool DebugMetalDisabled() { return false; }
    virtual void HandleApplicationPause(bool /*pause*/) {}

    virtual bool SupportOpenDeviceSettings() = 0;
    virtual void OpenDeviceSettings() = 0;
    virtual bool SupportOpenAppNotificationSettings() = 0;
    virtual void OpenAppNotificationSettings() = 0;
    /// Opens an http or https address in the browser, and refuses any other. False when no browser could be given it.
    virtual bool OpenURL(const std::string& url) = 0;
    /// Whether there is a browser to open an address in, so that what waits on a page can be offered at all.
    virtual bool CanOpenURL() { return false; }
    virtual bool CanRequestReview() { return false; }
    virtual void RequestReview() {}
    virtual bool CanComposeEmail() { return false; }
    virtual void ComposeEmail(const std::string& /*email*/, const std::string& /*subject*/,
                              const std::string& /*message*/) {}
    virtual bool CanOpenShareSheet() { return false; }
    virtual void OpenShareSheet(const std::string& /*subject*/, const std::string& /*body*/,
                                const std::string& /*bodyWithoutUrl*/, const std::string& /*url*/) {}
    virtual std::string GetStringFromClipboard() { return {}; }
    virtual bool HasInstalled(const std::string& /*urlScheme*/) { return false; }
    virtual void LoadProduct(const std::string& /*productID*/) {}
    virtual bool IsProductLoaded(const std::string& /*productID*/) { return false; }
    virtual void ShowProduct(const std::string& /*productID*/) {}

    virtual void GetInstallReferrer() = 0;
    virtual void MarkAdAttributionCompleted() {}
    virtual AttAuthorization AttAuthorizationStatus() = 0;
    virtual void RequestAttAuthorization() = 0;
    virtual void RegisterAppForAdNetworkAttribution() = 0;
    virtual void UpdateConversionValue(int conversionValue) = 0;
    virtual void RequestUserConsentIfNeeded(Action<> formShownCallback, Action<> completeCallback) = 0;
    /// Null when the device holds no consent data.
    virtual Ptr<TcfInfoMessage> TcfInfo() = 0;

    virtual bool StartHapticsEngine() = 0;
    virtual void StopHapticsEngine() = 0;
    virtual void PlayHaptics(const std::vector<int64_t>& durations, const std::vector<float>& intensities) = 0;
    virtual bool SupportsHaptics() = 0;
    virtual bool SupportsHapticsAmplitudeControl() = 0;

    virtual bool SupportsSocialGameNetwork() { return false; }
    virtual void ShowSocialGameNetworkDashboard() {}
    virtual void SubmitSocialGameNetworkLeaderboardScore(int /*score*/,
                                                         const std::vector<std::string>& /*leaderboardIds*/) {}
    virtual void IncrementSocialGameNetworkRecurringLeaderboards(int /*increment*/,
                                                                 const std::vector<std::string>& /*leaderboardIds*/) {}
    virtual void SetProgressOnSocialGameNetworkAchievement(double /*progress*/, const std::string& /*achievementId*/) {}
    virtual void ResetSocialGameNetworkAchievements() {}

protected:
    virtual void AuthenticateSocialGameNetwork(bool /*showLogin*/) {}

    std::string _localeCode;
    std::string _languageCode;
    std::string _storeCountryCode;

private:
    Ptr<CachedValue<ThermalState>> _cachedThermalState;
    Action<> _socialGameNetworkLoginShownCallback;
    Action<bool> _socialGameNetworkAuthenticationCompleteCallback;
    std::optional<bool> _lastSocialGameNetworkAuthenticationStatus;
};

} // namespace velmora
