/*
 * Declares the ad service and the events through which it answers. A caller subscribes to the
 * signal, initializes the service, loads a unit, waits for its AdLoaded event and then shows it.
 * Each answer is one AdEvent, whose type tells which of the optional details are filled.
 */
#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"

namespace velmora {

NAMED_ENUM(AdType, RewardedVideo = 1, Interstitial = 2);
// The values are distinct powers of two, so several types can be combined in one mask. The next
// free one is 512.
NAMED_ENUM(AdEventType, SdkInitialized = 1, AdLoaded = 2, AdLoadFailed = 4, AdDisplayed = 8, AdClicked = 16,
           AdRevenuePaid = 32, AdHidden = 64, AdDisplayFailed = 128, AdReceivedReward = 256);
NAMED_ENUM(AdErrorCode, Unspecified = -1, NoFill = 204, AdNotReady = -24, AdDisplayFailed = -4205);

struct AdSdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
    std::string consentFlowUserGeography;
};

// Describes one ad. The placeholder fills in the unit, format, network, placement and revenue
// precision; the other fields keep their defaults, so its revenue is 0.
struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;
    std::string revenuePrecision;
    std::string dspName;
    int64_t latencyMilliseconds = 0;

    std::string ToString() const;
};

// Tells why a load or a display failed. Only the code and the message are filled in by this
// service.
struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    int mediatedNetworkErrorCode = -1;
    std::string mediatedNetworkErrorMessage;
    std::string adLoadFailureInfo;
    std::string waterfallName;

    std::string ToString() const;
};

/// Something that the service reports, with whichever details belong to it.
struct AdEvent {
    AdType adType = AdType::RewardedVideo;
    AdEventType type = AdEventType::SdkInitialized;
    // Filled for SdkInitialized.
    std::optional<AdSdkConfiguration> configuration;
    // Filled for AdLoaded and for what follows a Show, including AdDisplayFailed, but empty for
    // AdLoadFailed.
    std::optional<AdInfo> adInfo;
    // Filled for AdLoadFailed and AdDisplayFailed.
    std::optional<AdErrorInfo> errorInfo;
};

/// Stands in for an ad-mediation service. Its one ad is a short, labelled placeholder that can be watched to its end or
/// closed. It reports on the main thread, a frame after the cause. Nothing leaves the machine.
class AdMediationSdk : public Object {
public:
    static constexpr char kPlatformName[] = "placeholder";
    static constexpr char kVersion[] = "1.0.0";

    struct Options {
        std::string userId;
        bool doNotSell = false;
        bool hasUserConsent = false;
        bool verboseLogging = false;
    };

    Signal<const AdEvent&> reported;

    static AdMediationSdk& Instance();

    void Initialize(Options options);
    bool IsInitialized() const { return _initialized; }

    void Load(AdType type, const std::string& adUnitId);
    // False between Load and the delivery of its AdLoaded event, and again once Show has taken the
    // unit.
    bool IsReady(const std::string& adUnitId) const { return _loadedUnits.contains(adUnitId); }
    void Show(AdType type, const std::string& adUnitId, const std::string& placement);

    void ShowMediationDebugger() const;
    void TrackEvent(const std::string& name, const OrderedMap<std::string, std::string>& parameters) const;

private:
    // This and CloseAd are the ad screen's callbacks. Both read _shownAd, so neither may run after
    // CloseAd has emptied it.
    void CompleteAd();
    void CloseAd();
    void Report(AdEvent event);
    void Deliver(const AdEvent& event);
    void ReportOfShownAd(AdEventType type);

    Options _options;
    bool _initialized = false;
    OrderedSet<std::string> _loadedUnits;
    // Holds a value from an accepted Show until CloseAd, and blocks a second ad meanwhile. Its
    // type is overwritten by each report.
    std::optional<AdEvent> _shownAd;
};

} // namespace velmora
