/*
 * Reports ad activity to the game's own client events, to the ad SDK and to the analytics
 * services. `TrackEvent` lays an ad event out in 40 numbered columns, where groups begin at fixed
 * positions and absent details leave their columns empty. The methods for levels and currency go
 * through `SendGameEvent`, and paid revenue is reported whether or not the event itself is
 * tracked.
 */
#include "services/ads/AdMediationManager.h"

#include "engine/app/Preferences.h"
#include "platform/Analytics.h"
#include "services/Hooks.h"
#include "services/ads/AdSettings.h"

namespace velmora {
namespace {

constexpr char kClientEventIndexKey[] = "AdMediationManager_ClientEventIndex";
constexpr char kClientEventCategory[] = "adMediation";
constexpr char kRevenueCurrency[] = "USD";

/// Where each group of values begins in the client event.
enum FirstColumn { kGeneral = 1, kConfiguration = 13, kAd = 19, kError = 32, kEventIndex = 40 };

// `first` counts from 1, so kAd = 19 starts at index 18. The values must end before the next group
// begins and inside the vector, as `transform` writes without growing it.
void Fill(std::vector<std::string>& columns, FirstColumn first, std::initializer_list<FormatArg> values) {
    std::ranges::transform(values, columns.begin() + first - 1,
                           [](const FormatArg& value) { return value.ToString(); });
}

void FillDetails(std::vector<std::string>& columns, const AdEvent& event) {
    if (const auto& sdk = event.configuration) {
        Fill(columns, kConfiguration,
             {sdk->isSuccessfullyInitialized, sdk->countryCode, nullptr, sdk->consentFlowUserGeography});
    }
    if (const auto& ad = event.adInfo) {
        // The null holds column 27, so that `dspName` lands in 28 and the latency in 29; a value
        // removed from the list would shift those after it.
        Fill(columns, kAd,
             {ad->adUnitId, ad->adFormat, ad->networkName, ad->networkPlacement, ad->placement, ad->creativeId,
              ad->revenue, ad->revenuePrecision, nullptr, ad->dspName, ad->latencyMilliseconds});
    }
    if (const auto& error = event.errorInfo) {
        Fill(columns, kError,
             {error->code, error->message, error->mediatedNetworkErrorCode, error->mediatedNetworkErrorMessage,
              error->adLoadFailureInfo, error->waterfallName});
    }
}

bool IsTracked(const AdEvent& event) {
    const Ptr<RewardedVideoMessage> settings = CurrentAdSettings();
    const int flags = event.adType == AdType::RewardedVideo ? settings->rewardedVideoTrackingEnableFlags
                                                            : settings->interstitialVideoTrackingEnableFlags;
    // The event types serve as bits of the mask. An event whose ad type is not rewarded is judged
    // by the interstitial mask.
    return (flags & static_cast<int>(event.type)) != 0;
}

// Returns the stored number and saves the next: with 7 stored it returns 7 and leaves 8. Saving at
// once keeps a number from being used again if the app ends abruptly.
int TakeClientEventIndex() {
    const int index = Preferences::GetInt(kClientEventIndexKey);
    Preferences::SetInt(kClientEventIndexKey, index + 1);
    Preferences::Save();
    return index;
}

} // namespace

void AdMediationManager::TrackLevelStart(int level) {
    SendGameEvent("level_start", {{"value", Concat(level)}});
}

void AdMediationManager::TrackLevelComplete(int level) {
    SendGameEvent("level_complete", {{"value", Concat(level)}});
}

void AdMediationManager::TrackCoins(int64_t coins) {
    SendGameEvent("virtual_resource_transaction", {{"value", Concat(coins)}, {"resource_type", "COINS"}});
}

void AdMediationManager::TrackGems(int64_t gems) {
    SendGameEvent("virtual_resource_transaction", {{"value", Concat(gems)}, {"resource_type", "GEMS"}});
}

void AdMediationManager::SendGameEvent(const std::string& name,
                                       const OrderedMap<std::string, std::string>& parameters) {
    // The first game event may thus be what starts the SDK; later calls return at once. This
    // happens even when the new gem economy holds the event back.
    Setup();
    if (AdMediationSdk::Instance().IsInitialized() && !Hooks().newGemEconomyEnabled()) {
        AdMediationSdk::Instance().TrackEvent(name, parameters);
    }
}

void AdMediationManager::TrackEvent(const AdEvent& event) {
    Log::Info("AdMediationManager.TrackEvent({0}, {1})", event.adType, event.type);
    if (!IsTracked(event)) {
        return;
    }

    const PlayerEventColumns player = PlayerEventColumns::Current();
    std::vector<std::string> columns(kEventIndex);
    // Ending events are tracked before the totals change: with two videos ended, the hiding of the
    // third still reports 2.
    Fill(columns, kGeneral,
         {event.adType, event.type, _placement, TotalVideoCount, TotalVideoPlaytime, player.level, player.attempt,
          player.energy, AdMediationSdk::kVersion, nullptr, Hooks().config().version});
    FillDetails(columns, event);
    Fill(columns, kEventIndex, {TakeClientEventIndex()});
    Hooks().addClientEvent(kClientEventCategory, columns);

    if (event.adInfo) {
        Log::Info(event.adInfo->ToString());
    }
    if (event.errorInfo) {
        Log::Info(event.errorInfo->ToString());
    }
}

// Each receiver has its own readiness check, so one being off does not keep the revenue from the
// other. The first takes the amount as text, the second as it stands.
void AdMediationManager::ReportRevenueToAnalyticsSDKs(const AdInfo& adInfo) {
    if (Hooks().analyticsInitialized()) {
        Analytics::LogEvent("ad_impression", {{"ad_platform", AdMediationSdk::kPlatformName},
                                              {"ad_source", adInfo.networkName},
                                              {"ad_unit_name", adInfo.adUnitId},
                                              {"ad_format", adInfo.adFormat},
                                              {"value", Concat(adInfo.revenue)},
                                              {"currency", kRevenueCurrency}});
    }
    if (Hooks().attributionStarted()) {
        Analytics::LogAdRevenue(
            adInfo.networkName, AdMediationSdk::kPlatformName, kRevenueCurrency, adInfo.revenue,
            {{"ad_unit", adInfo.adUnitId}, {"ad_type", adInfo.adFormat}, {"placement", adInfo.placement}});
    }
}

} // namespace velmora
