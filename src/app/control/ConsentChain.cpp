/*
 * Runs the start-up errands one after another, each step's callback starting the next: consent
 * form, game network sign-in, then attribution, social login and push messaging. Sending the
 * consent to the backend branches off as a coroutine of its own, so its waits and retries never
 * hold up the chain. What the backend last accepted is kept in the app state, and a new upload
 * starts only when something differs from it. The form callbacks pair each pause of the game with
 * a resume, and flags keep the later steps from running twice.
 */
#include "app/control/ConsentChain.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/bridges/AttributionManager.h"
#include "app/bridges/SocialGameNetworkManager.h"
#include "app/control/AppController.h"
#include "app/state/AppDevice.h"
#include "config/game/AppConfig.h"
#include "core/routines/CallbackAdapter.h"
#include "engine/core/Random.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/DeviceStateMessages.h"
#include "platform/PlatformMessages.h"
#include "platform/PushMessaging.h"
#include "platform/SocialLoginSdk.h"
#include "services/device/DeviceNotifications.h"
#include "services/telemetry/TelemetrySpan.h"

namespace velmora {

namespace {

constexpr char kConsentSpan[] = "RequestConsent";
constexpr char kGameNetworkSpan[] = "AuthenticateSocialGameNetwork";
constexpr char kPushMessagingSpan[] = "InitializePushMessaging";

constexpr int kTrackingAttempts = 10;
constexpr int kTrackingTimeout = 10;
constexpr int kLongestRetryWait = 64;

/// An event's values are short, so a consent string takes ten of them.
void SetInPieces(ClientEventData& data, int firstSlot, const std::string& text) {
    // Ten pieces of 80 hold 800 characters; anything beyond is dropped, so that text starting at
    // slot 10 ends by slot 19 and cannot run into the next text at slot 20. A text of 200
    // characters fills three slots with 80, 80 and 40; an empty one sets none.
    constexpr size_t kPieceLength = 80;
    constexpr size_t kPieces = 10;
    for (size_t i = 0; i < kPieces && i * kPieceLength < text.size(); ++i) {
        data.Set(firstSlot + static_cast<int>(i), text.substr(i * kPieceLength, kPieceLength));
    }
}

void TrackConsent(const TcfInfoMessage& info) {
    ClientEventData data(info.IABTCF_CmpSdkID, info.IABTCF_CmpSdkVersion, info.IABTCF_PolicyVersion,
                         info.IABTCF_gdprApplies);
    SetInPieces(data, 10, info.IABTCF_TCString);
    SetInPieces(data, 20, info.IABTCF_AddtlConsent);
    Tracker::Instance().AddClientEvent("tcf_info", data.Set(30, AppConfig::VERSION()));
}

/// Brings the stored consent record up to date with the device's; answers whether the backend has yet to hear of it.
bool UpdateStoredConsent(const Ptr<TcfInfoMessage>& current) {
    // A reference, so the assignment further down replaces the record in the app state itself.
    Ptr<TcfInfoMessage>& stored = App::State()->lastUploadedTcfInfo;
    if (!current) {
        Log::Info("TCF info not available.");
        // True only the first time the info is found missing after a record was stored. The record
        // stays, marked as currently null, and is what gets sent.
        return stored && !std::exchange(stored->currentlyNull, true);
    }
    if (stored && stored->Equals(*current)) {
        Log::Info("TCF info has not changed.");
        // An unchanged record still counts as news until an upload has succeeded.
        return !stored->sentToTracker;
    }
    stored = current;
    TrackConsent(*current);
    return true;
}

void ActivateSocialLogin() {
    SocialLoginSdk::SetAdvertiserTrackingEnabled(true);
    SocialLoginSdk::ActivateApp();
}

} // namespace

void ConsentChain::RequestConsent() {
    TelemetrySpan::StartSpan(kConsentSpan, TelemetrySpan::kAppStart);
    // This platform asks for no tracking permission of its own.
    DeviceUtils::Instance().RequestUserConsentIfNeeded(Bind(this, &ConsentChain::OnSystemFormShown), Bind(this, [this] {
                                                           OnRequestConsentComplete(AttAuthorization::Authorized);
                                                       }));
}

void ConsentChain::OnSystemFormShown() {
    AppController::Instance().OnApplicationPause(true);
    _systemFormShown = true;
}

void ConsentChain::OnSystemFormGone() {
    // Does nothing when no form was shown, so callers need not know whether one was.
    if (std::exchange(_systemFormShown, false)) {
        AppController::Instance().OnApplicationPause(false);
    }
}

void ConsentChain::OnRequestConsentComplete(AttAuthorization attStatus) {
    OnSystemFormGone();
    TelemetrySpan::EndSpanSuccess(kConsentSpan);
    // A second completion while an upload is still running starts no other.
    if (_sendUserTrackingRoutine.IsDone()) {
        _sendUserTrackingRoutine = StartCoroutine(SendUserTracking(attStatus));
    }
    AuthenticateSocialGameNetwork();
}

Routine ConsentChain::SendUserTracking(AttAuthorization attStatus) {
    // Has no limit: until attribution has started, nothing is compared or sent.
    while (!AttributionManager::Instance().IsStarted()) {
        co_yield WaitForSecondsRealtime(1);
    }
    const Ptr<AppStateMessage> state = App::State();
    const std::string id = AttributionManager::AttributionId();
    const Ptr<TcfInfoMessage> current = DeviceUtils::Instance().TcfInfo();
    // UpdateStoredConsent must stand first: it also updates the stored record, and a true
    // condition before it would skip that.
    if (UpdateStoredConsent(current) || id != state->lastUploadedAttributionId ||
        static_cast<uint32_t>(attStatus) != state->lastUploadedAttStatus) {
        co_yield AttemptToSendUserTracking(id, attStatus, current ? current : state->lastUploadedTcfInfo);
    }
}

Routine ConsentChain::AttemptToSendUserTracking(std::string id, AttAuthorization attStatus,
                                                Ptr<TcfInfoMessage> tcfInfo) {
    Random jitter;
    for (int attempt = 0; attempt < kTrackingAttempts; ++attempt) {
        const auto waiter = New<CallbackAdapter>(kTrackingTimeout);
        // The callback holds its own copies of the waiter, id and status, so it does not depend on
        // the coroutine still being there. The state changes only on success; after a failure the
        // comparisons in SendUserTracking differ again on the next run.
        Tracker::Instance().SendUserTracking(id, static_cast<int>(attStatus), tcfInfo,
                                             [waiter, id, attStatus](bool success) {
                                                 if (!success) {
                                                     return waiter->OnFailure();
                                                 }
                                                 AppStateMessage& state = *App::State();
                                                 state.lastUploadedAttributionId = id;
                                                 state.lastUploadedAttStatus = static_cast<uint32_t>(attStatus);
                                                 if (state.lastUploadedTcfInfo) {
                                                     state.lastUploadedTcfInfo->sentToTracker = true;
                                                 }
                                                 waiter->OnSuccess();
                                             });
        co_yield waiter;
        if (waiter->Success()) {
            co_return;
        }
        // A random wait from zero up to a bound that doubles with each failure: 2, 4, 8, 16, 32,
        // 64, then 64 for the remaining attempts, where the shift alone would reach 1024.
        co_yield WaitForSecondsRealtime(
            jitter.Range(0.f, static_cast<float>(std::min(kLongestRetryWait, 2 << attempt))));
    }
}

void ConsentChain::AuthenticateSocialGameNetwork() {
    if (!SocialGameNetworkManager::IsSupported()) {
        return AppStartTracking();
    }
    TelemetrySpan::StartSpan(kGameNetworkSpan, TelemetrySpan::kAppStart);
    SocialGameNetworkManager::Authenticate(true, Bind(this, &ConsentChain::OnSocialGamePlatformAuthenticationComplete),
                                           Bind(this, &ConsentChain::OnSystemFormShown));
}

// Signed in or not, the chain goes on.
void ConsentChain::OnSocialGamePlatformAuthenticationComplete(bool /*authenticated*/) {
    TelemetrySpan::EndSpanSuccess(kGameNetworkSpan);
    OnSystemFormGone();
    AppStartTracking();
}

void ConsentChain::AppStartTracking() {
    // Both ways through the sign-in step end here, and a repeated consent request would too; only
    // the first call gets past.
    if (std::exchange(_appStartTrackingDone, true)) {
        return;
    }
    AttributionManager::Instance().InitAttribution();
    ActivateSocialLogin();
    TelemetrySpan::StartSpan(kPushMessagingSpan, TelemetrySpan::kAppStart);
    // Initialization must come first, since RequestPushToken does nothing until its flag is set.
    PlatformMessages::Post(Bind(this, [this] {
        InitializePushMessaging();
        RequestPushToken();
    }));
}

void ConsentChain::InitializePushMessaging() {
    Log::Info("Push messaging initialized");
    PushMessaging::GrantConsentAndCollectAnalytics();
    _pushMessagingInitialized = true;
    TelemetrySpan::EndSpanSuccess(kPushMessagingSpan);
}

void ConsentChain::RequestPushToken() {
    if (_pushMessagingInitialized) {
        DeviceNotifications::Instance().RegisterForRemoteNotification();
        GetPushMessagingToken();
    }
}

void ConsentChain::GetPushMessagingToken() {
    // Once a token has been stored, later requests only register for notifications again.
    if (_messagingTokenReceived) {
        return;
    }
    try {
        // If this throws, the flag stays false and a later RequestPushToken tries again.
        const std::string token = PushMessaging::Token();
        _messagingTokenReceived = true;
        App::Device().SetPushTokens(token, token);
    } catch (const std::exception& error) {
        Log::Warning("No push token: {0}", error.what());
    }
}

DESCRIBE(ConsentChain) {}

} // namespace velmora
