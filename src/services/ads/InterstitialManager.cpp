/*
 * Decides whether an interstitial may be shown and leaves the loading and playing to
 * `AdMediationManager`. `Show` runs through its gates in order, from the configuration and the
 * player to the level count, the placement and the loaded ad, and then tracks how the video ended.
 * `Setup` or `Request` gets the ad loaded beforehand.
 */
#include "services/ads/InterstitialManager.h"

#include "engine/core/Global.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserStateMessage.h"
#include "services/Hooks.h"
#include "services/ads/AdMediationManager.h"
#include "services/ads/AdSettings.h"
#include "services/ads/WatchHistoryManager.h"

namespace velmora {
namespace {

Global<InterstitialManager> interstitialManager;

bool IsPlacementOpen(const std::string& placement) {
    return std::ranges::count(CurrentAdSettings()->enabledInterstitialPlacements, placement) > 0 &&
           !WatchHistoryManager::IsPlacementCapped(placement);
}

} // namespace

InterstitialManager& InterstitialManager::Instance() {
    return *interstitialManager;
}

void InterstitialManager::Setup() {
    // `_isSetup` stays false while interstitials are disabled, so a later call can still set up
    // once the configuration enables them.
    if (_isSetup || !Hooks().adConfig().isInterstitialEnabled) {
        return;
    }
    _isSetup = true;
    AdMediationManager::Instance().Setup();
    AdMediationManager::Instance().LoadInterstitialVideo();
}

bool InterstitialManager::IsConfigured() const {
    return AdMediationManager::IsInterstitialVideoConfigured();
}

bool InterstitialManager::IsShowingVideo() const {
    return AdMediationManager::IsInstantiated() && AdMediationManager::Instance().IsShowingVideo();
}

void InterstitialManager::Request() {
    Setup();
    if (const AdConfig config = Hooks().adConfig(); config.isInterstitialConfigured && config.isInterstitialEnabled) {
        // Right after the first `Setup` this repeats the load, which `Load` ignores while one is
        // under way or an ad is ready.
        AdMediationManager::Instance().LoadInterstitialVideo();
    }
}

bool InterstitialManager::Show(const std::string& placement, Action<> completionHandler) {
    Log::Info("InterstitialManager.Show({0})", placement);
    const AppStateMessage* state = Hooks().state();
    if (!Hooks().adConfig().isInterstitialEnabled || !state || !state->user) {
        return false;
    }
    const Ptr<UserStateMessage> player = state->user;
    // At 0 this call only raises the count to 1 and refuses; the next one passes. A started video
    // sets it back to 0, so the call after it is refused again unless the count is raised
    // elsewhere.
    if (player->levelsSinceInterstitial <= 0) {
        ++player->levelsSinceInterstitial;
        return false;
    }
    if (!IsPlacementOpen(placement)) {
        return false;
    }
    // Tested last, so that a missing ad is tracked only when one was otherwise due. The count
    // stays as it is, and the next call tries again.
    if (!AdMediationManager::Instance().IsInterstitialVideoReady()) {
        TrackInterstitialState("failed", "interstitialNotAvailable");
        return false;
    }

    const bool started = AdMediationManager::Instance().ShowInterstitialVideo(
        placement, [completionHandler](bool, const std::string& endState, const std::string& error) {
            TrackInterstitialState(endState, error);
            Hooks().interstitialShown();
            completionHandler.InvokeIfSet();
        });
    if (started) {
        player->levelsSinceInterstitial = 0;
    }
    return started;
}

void InterstitialManager::TrackInterstitialState(const std::string& result, const std::string& reason,
                                                 const std::string& error) {
    const PlayerEventColumns player = PlayerEventColumns::Current();
    Hooks().addClientEvent("interstitial", {result, reason, error, player.level, player.attempt, player.energy,
                                            AdMediationSdk::kPlatformName});
}

} // namespace velmora
