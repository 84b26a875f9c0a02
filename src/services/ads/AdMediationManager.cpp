/*
 * Keeps a rewarded and an interstitial ad loaded by turning the ad SDK's events into steps of a
 * cycle. `Load` starts a coroutine, the SDK answers through `OnAdEvent`, and a failed load or a
 * finished video leads back to `Load`. `Setup` must have run before `Load` does anything. Each
 * slot holds the state of its own cycle, and the end of a video is passed on to `HandleVideoEnd`.
 */
#include "services/ads/AdMediationManager.h"

#include "engine/app/Application.h"
#include "messages/app/AppStateMessage.h"
#include "services/Hooks.h"
#include "services/ads/AdSettings.h"

namespace velmora {
namespace {

// Caps the wait between failed loads at 1 << 6 = 64 seconds.
constexpr int kMaxBackOffExponent = 6;

} // namespace

// The slot copies this when the manager is constructed, so a setting changed later does not alter
// which ad is loaded.
std::string AdMediationManager::RewardedVideoAdUnitId() {
    return Settings::Text("rewardedAdUnitId", "0000000000000001");
}

std::string AdMediationManager::InterstitialAdUnitId() {
    return Settings::Text("interstitialAdUnitId", "0000000000000002");
}

void AdMediationManager::Setup() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    AdMediationSdk& sdk = AdMediationSdk::Instance();
    // Subscribed before `Initialize`, so that an event raised during initialisation is not missed.
    sdk.reported += Bind(this, &AdMediationManager::OnAdEvent);
    Log::Info("AdMediationSdk.Initialize()");
    const AppStateMessage* state = Hooks().state();
    sdk.Initialize({.userId = state ? state->userID : "",
                    .doNotSell = false,
                    .hasUserConsent = true,
                    .verboseLogging = CurrentAdSettings()->mediationVerboseLogging});
}

void AdMediationManager::ShowMediationDebugger() {
    if (AdMediationSdk::Instance().IsInitialized()) {
        return AdMediationSdk::Instance().ShowMediationDebugger();
    }
    // `OnAdEvent` reads this flag when the SDK reports that it is initialised, and opens the
    // debugger then. If `Setup` has already run, the call below does nothing and the flag alone
    // does the waiting.
    _showMediationDebuggerOnInitialize = true;
    Setup();
}

std::string AdMediationManager::GetRewardedVideoUnavailbleReason() const {
    return _mostRecentRewardedVideoFailureReason.empty() ? "Unknown" : _mostRecentRewardedVideoFailureReason;
}

void AdMediationManager::OnAdEvent(const AdEvent& event) {
    // Tracking comes before the handling because `HandleVideoEnd` clears the placement and raises
    // the totals that the event reports.
    TrackEvent(event);
    switch (event.type) {
    case AdEventType::SdkInitialized:
        if (_showMediationDebuggerOnInitialize) {
            ShowMediationDebugger();
        }
        break;
    case AdEventType::AdLoaded:
    case AdEventType::AdLoadFailed: OnLoadAnswered(SlotOf(event.adType), event); break;
    case AdEventType::AdDisplayed: OnDisplayed(event.adInfo); break;
    case AdEventType::AdClicked: break;
    case AdEventType::AdRevenuePaid:
        if (event.adInfo) {
            ReportRevenueToAnalyticsSDKs(*event.adInfo);
        }
        break;
    case AdEventType::AdReceivedReward: RewardEarned(); break;
    case AdEventType::AdHidden:
    case AdEventType::AdDisplayFailed: OnVideoGone(SlotOf(event.adType), event); break;
    }
}

void AdMediationManager::OnLoadAnswered(AdSlot& slot, const AdEvent& event) {
    // Cleared first, since `Load` refuses to start while a coroutine is set, and the retry below
    // would be lost.
    slot.loadCoroutine = nullptr;
    slot.loadRequested = true;
    if (event.type == AdEventType::AdLoadFailed) {
        RememberFailure(event);
        ++slot.retryCount;
        return Load(slot);
    }
    slot.retryCount = 0;
    if (slot.type == AdType::RewardedVideo) {
        OnRewardedVideoAvailable.Invoke();
    }
}

void AdMediationManager::OnVideoGone(AdSlot& slot, const AdEvent& event) {
    // With a count of 0 the next load skips the back-off wait, even after a display failure.
    slot.retryCount = 0;
    Load(slot);
    if (event.type == AdEventType::AdDisplayFailed) {
        RememberFailure(event);
        return HandleVideoEnd(VideoEndState::Failed, event.errorInfo);
    }
    HandleVideoEnd(slot.type == AdType::RewardedVideo ? EndStateOfHiddenRewardedVideo() : VideoEndState::Closed, {});
}

void AdMediationManager::RememberFailure(const AdEvent& event) {
    if (event.adType != AdType::RewardedVideo) {
        return;
    }
    const std::optional<AdErrorInfo>& error = event.errorInfo;
    _mostRecentRewardedVideoFailureReason =
        Concat(event.type, " - ", error ? Format("{0}: {1}", error->code, error->message) : "Unknown");
}

bool AdMediationManager::IsReady(const AdSlot& slot) const {
    return slot.loadRequested && AdMediationSdk::Instance().IsReady(slot.adUnitId);
}

void AdMediationManager::Load(AdSlot& slot) {
    Log::Info("AdMediationManager.Load{0}()", slot.name);
    if (_isInitialized && !IsReady(slot) && !slot.loadCoroutine) {
        slot.loadCoroutine = StartCoroutine(LoadCoroutine(slot.type));
    }
}

Routine AdMediationManager::LoadCoroutine(AdType type) {
    AdSlot& slot = SlotOf(type);
    Log::Info("AdMediationManager.Load{0}Coroutine()", slot.name);
    while (!AdMediationSdk::Instance().IsInitialized()) {
        co_yield NextFrame();
    }
    // An interstitial waits 2, 4, 8, 16, 32 and then 64 seconds, since `OnLoadAnswered` adds one
    // per failure. The wait is in real time, so it runs on while another ad holds the time scale
    // at 0.
    if (slot.retryCount > 0) {
        const int seconds = 1 << std::min(kMaxBackOffExponent, slot.retryCount);
        // Rewarded videos back off twice as fast: 2, 8, 32, 64 seconds.
        if (type == AdType::RewardedVideo) {
            ++slot.retryCount;
        }
        co_yield WaitForSecondsRealtime(static_cast<float>(seconds));
    }
    Log::Info("AdMediationSdk.Load({0})", type);
    AdMediationSdk::Instance().Load(type, slot.adUnitId);
}

DESCRIBE(AdMediationManager) {}

} // namespace velmora
