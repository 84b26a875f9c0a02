/*
 * Plays the life of an ad as a chain of posted events. Initialize, Load and Show queue their
 * results, and Deliver later updates the initialized flag and the loaded units before raising the
 * signal. Show therefore accepts a unit only after its AdLoaded event has been delivered. While an
 * ad is on screen, _shownAd holds the details from which its display, revenue, reward and hidden
 * events are made.
 */
#include "platform/ads/AdMediationSdk.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "platform/PlatformFaults.h"
#include "platform/PlatformLog.h"
#include "platform/PlatformMessages.h"
#include "platform/ads/PlaceholderAdScreen.h"

namespace velmora {
namespace {

Global<AdMediationSdk> sdk;

AdInfo PlaceholderInfo(AdType type, const std::string& adUnitId, const std::string& placement) {
    return {.adUnitId = adUnitId,
            .adFormat = type == AdType::RewardedVideo ? "REWARDED" : "INTER",
            .networkName = AdMediationSdk::kPlatformName,
            .placement = placement,
            .revenuePrecision = "exact"};
}

} // namespace

std::string AdInfo::ToString() const {
    return Format("[AdInfo adUnitId: {0}, adFormat: {1}, networkName: {2}, placement: {3}, revenue: {4}]", adUnitId,
                  adFormat, networkName, placement, revenue);
}

std::string AdErrorInfo::ToString() const {
    return Format("[ErrorInfo code: {0}, message: {1}]", code, message);
}

AdMediationSdk& AdMediationSdk::Instance() {
    return *sdk;
}

void AdMediationSdk::Initialize(Options options) {
    _options = std::move(options);
    Report({.type = AdEventType::SdkInitialized, .configuration = AdSdkConfiguration{true, "US", "Other"}});
}

void AdMediationSdk::Load(AdType type, const std::string& adUnitId) {
    if (PlatformFaults::IsSet(PlatformFault::AdLoad)) {
        Report({type, AdEventType::AdLoadFailed, {}, {}, AdErrorInfo{AdErrorCode::NoFill, "No ad is available"}});
    } else {
        Report({type, AdEventType::AdLoaded, {}, PlaceholderInfo(type, adUnitId, ""), {}});
    }
}

void AdMediationSdk::Show(AdType type, const std::string& adUnitId, const std::string& placement) {
    const AdInfo info = PlaceholderInfo(type, adUnitId, placement);
    // Takes the unit whether or not the ad can then be shown, so a further attempt needs a new
    // Load. With the display fault set, a loaded unit first gives AdDisplayFailed, and a second
    // Show gives AdNotReady.
    const bool wasLoaded = _loadedUnits.erase(adUnitId) > 0;
    if (!wasLoaded || _shownAd || PlatformFaults::IsSet(PlatformFault::AdDisplay)) {
        const AdErrorCode code = wasLoaded ? AdErrorCode::AdDisplayFailed : AdErrorCode::AdNotReady;
        return Report({type, AdEventType::AdDisplayFailed, {}, info, AdErrorInfo{code, "The ad cannot be shown"}});
    }
    // Set before the screen opens, because the screen's callbacks and the two reports below read
    // it.
    _shownAd = {.adType = type, .adInfo = info};
    PlaceholderAdScreen::Show(type == AdType::RewardedVideo, Bind(this, &AdMediationSdk::CompleteAd),
                              Bind(this, &AdMediationSdk::CloseAd));
    ReportOfShownAd(AdEventType::AdDisplayed);
    ReportOfShownAd(AdEventType::AdRevenuePaid);
}

void AdMediationSdk::ShowMediationDebugger() const {
    PlatformLog::Write("ads", Format("debugger: {0} ads loaded for user {1}", _loadedUnits.size(), _options.userId));
}

void AdMediationSdk::TrackEvent(const std::string& name, const OrderedMap<std::string, std::string>& parameters) const {
    PlatformLog::Write("ads", name, parameters);
}

void AdMediationSdk::CompleteAd() {
    // Watching an interstitial to its end reports nothing. The callback relies on an ad being on
    // show.
    if (_shownAd->adType == AdType::RewardedVideo) {
        ReportOfShownAd(AdEventType::AdReceivedReward);
    }
}

void AdMediationSdk::CloseAd() {
    // Reported before the reset, since the report is a copy of _shownAd. Until the reset, Show
    // refuses another ad.
    ReportOfShownAd(AdEventType::AdHidden);
    _shownAd.reset();
}

void AdMediationSdk::Report(AdEvent event) {
    // The closure owns the event, so it does not depend on anything of the caller's when it is
    // delivered.
    PlatformMessages::Post(Bind(this, [this, event = std::move(event)] { Deliver(event); }));
}

void AdMediationSdk::Deliver(const AdEvent& event) {
    if (event.type == AdEventType::SdkInitialized) {
        _initialized = true;
    }
    if (event.type == AdEventType::AdLoaded) {
        _loadedUnits.insert(event.adInfo->adUnitId);
    }
    if (_options.verboseLogging) {
        PlatformLog::Write("ads", Concat(event.adType, " ", event.type));
    }
    // Raised after the state has changed, so a listener that asks IsReady on AdLoaded gets true.
    reported.Invoke(event);
}

void AdMediationSdk::ReportOfShownAd(AdEventType type) {
    // The stored event is reused with a new type. Report takes its argument by value, so events
    // already queued keep the type they were given.
    _shownAd->type = type;
    Report(*_shownAd);
}

} // namespace velmora
