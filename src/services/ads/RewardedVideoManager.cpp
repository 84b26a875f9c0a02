/*
 * Stands between the game and AdMediationManager for rewarded videos. Setup connects the
 * mediation's availability signal to OnVideoAvailable and loads the first ad. Readiness combines
 * the ad settings, the watch caps and the mediation's state, while Show turns each outcome into an
 * analytics event and a handler call.
 */
#include "services/ads/RewardedVideoManager.h"

#include "engine/core/Global.h"
#include "services/Hooks.h"
#include "services/ads/AdMediationManager.h"
#include "services/ads/AdSettings.h"
#include "services/ads/WatchHistoryManager.h"

namespace velmora {
namespace {

Global<RewardedVideoManager> rewardedVideoManager;

} // namespace

RewardedVideoManager& RewardedVideoManager::Instance() {
    return *rewardedVideoManager;
}

void RewardedVideoManager::Setup() {
    // The flag is set only past this check, so a call made while the feature is off can be
    // repeated later. A second subscription would raise OnVideoAvailable twice for one ad.
    if (_isSetup || !Hooks().adConfig().isRewardedVideoEnabled) {
        return;
    }
    _isSetup = true;
    AdMediationManager& mediation = AdMediationManager::Instance();
    // Subscribed before the mediation is set up and loads, so an early ad is not missed.
    mediation.OnRewardedVideoAvailable += Bind(this, [this] { OnVideoAvailable.Invoke(); });
    mediation.Setup();
    mediation.LoadRewardedVideo();
}

bool RewardedVideoManager::IsConfigured() const {
    return AdMediationManager::IsRewardedVideoConfigured();
}

bool RewardedVideoManager::IsShowingVideo() const {
    return AdMediationManager::IsInstantiated() && AdMediationManager::Instance().IsShowingVideo();
}

bool RewardedVideoManager::IsReadyForPlacement(const std::string& placement) const {
    const AdConfig config = Hooks().adConfig();
    const bool isAllowed = config.isRewardedVideoEnabled &&
                           std::ranges::count(CurrentAdSettings()->enabledRewardVideoPlacements, placement) > 0 &&
                           !WatchHistoryManager::IsPlacementCapped(placement);
    // The debug switch overrides the feature flag, the placement list and the cap, but an ad must
    // still be ready.
    return (isAllowed || config.debugEnableRewardedVideo) && AdMediationManager::Instance().IsRewardedVideoReady();
}

std::string RewardedVideoManager::GetVideoUnavailbleReason(const std::string& placement) const {
    if (!Hooks().adConfig().isRewardedVideoEnabled) {
        return "Feature disabled";
    }
    if (IsShowingVideo()) {
        return "IsShowingVideo";
    }
    if (WatchHistoryManager::IsPlacementCapped(placement)) {
        return "PlacementCapped";
    }
    return AdMediationManager::Instance().GetRewardedVideoUnavailbleReason();
}

void RewardedVideoManager::Show(const std::string& placement, const FormatArg& d3, const FormatArg& d4,
                                const FormatArg& d5, Action<bool> completionHandler) {
    Log::Info("RewardedVideoManager.Show({0},{1},{2},{3})", placement, d3, d4, d5);
    // Captures copies, because the video can end after Show has returned and its reference
    // parameters are gone.
    const auto finish = [d3, d4, d5, completionHandler](bool rewarded, const std::string& endState,
                                                        const std::string& error) {
        Hooks().addClientEvent("rewardedVideo", {endState, error, d3.ToString(), d4.ToString(), d5.ToString(),
                                                 AdMediationSdk::kPlatformName});
        // Guarded keeps a throwing handler away from the catch below, which would call finish a
        // second time.
        Guarded([&] { completionHandler.InvokeIfSet(rewarded); }, "a rewarded video's handler");
    };
    try {
        AdMediationManager::Instance().ShowRewardedVideo(placement, finish);
    } catch (const std::exception& error) {
        finish(false, "failed", Concat("crash: ", error.what()));
    }
}

} // namespace velmora
