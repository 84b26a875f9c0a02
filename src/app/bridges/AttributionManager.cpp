/*
 * Starts the attribution SDK in two stages and passes on what it reports. InitAttribution
 * configures the SDK with this object as its listener, and a coroutine then holds back the actual
 * start until Tracker has a user id. Answers come in through OnAttributionAnswer, which gives link
 * results to the one waiting callback and parsed data to the two signals.
 */
#include "app/bridges/AttributionManager.h"

#include "app/backend/Tracker.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "services/telemetry/TelemetrySpan.h"

namespace velmora {

namespace {

constexpr char kStartSpan[] = "AttributionManager.InitAttribution";

struct Events {
    Signal<const AttributionManager::Values&> conversionData;
    Signal<const AttributionManager::Values&> appOpenAttribution;
};

// Kept apart from the component, so that the static accessors can hand out the signals without an
// instance.
Global<Events> events;

std::string InviteTemplateId() {
    return Settings::Text("inviteTemplateId");
}

} // namespace

Signal<const AttributionManager::Values&>& AttributionManager::OnReceivedConversionData() {
    return events->conversionData;
}

Signal<const AttributionManager::Values&>& AttributionManager::OnReceivedAppOpenAttribution() {
    return events->appOpenAttribution;
}

void AttributionManager::InitAttribution() {
    TelemetrySpan::StartSpan(kStartSpan, TelemetrySpan::kAppStart);
    AttributionSdk::Initialize({.inviteTemplateId = InviteTemplateId(), .collectConsentData = true, .listener = this});
    StartCoroutine(StartSDK());
}

Routine AttributionManager::StartSDK() {
    // Looks once a frame. Until the id is there, IsStarted() stays false and the telemetry span
    // stays open.
    while (Tracker::UserID().empty()) {
        co_yield NextFrame();
    }
    AttributionSdk::Start(Tracker::UserID());
    _isStarted = true;
    TelemetrySpan::EndSpanSuccess(kStartSpan);
}

std::string AttributionManager::AttributionId() {
    return AttributionSdk::InstallId();
}

void AttributionManager::SendEvent(const std::string& eventName, const Values& eventValues) {
    AttributionSdk::SendEvent(eventName, eventValues);
}

void AttributionManager::GenerateUserInviteLink(const Values& parameters, Action<std::string> inviteLinkCallback) {
    // Without a template the SDK is not asked, and a callback that is already waiting stays in
    // place.
    if (InviteTemplateId().empty()) {
        return inviteLinkCallback("");
    }
    // Stored before the request, so that an answer given during the call finds it.
    _inviteLinkCallback = std::move(inviteLinkCallback);
    AttributionSdk::GenerateUserInviteLink(parameters);
}

void AttributionManager::OnAttributionAnswer(AttributionSdk::Answer answer, const std::string& text) {
    using enum AttributionSdk::Answer;
    switch (answer) {
    case InviteLinkGenerated: Log::Info("onInviteLinkGenerated {0}", text); return AnswerInvite(text);
    case StoreLinkGenerated: Log::Info("onOpenStoreLinkGenerated {0}", text); return AnswerInvite(text);
    case InviteLinkFailed: Log::Info("onInviteLinkGeneratedFailure {0}", text); return AnswerInvite("");
    case ConversionData:
        Log::Info("didReceiveConversionData {0}", text);
        return events->conversionData.Invoke(AttributionSdk::ParseData(text));
    case AppOpenAttribution:
        Log::Info("onAppOpenAttribution {0}", text);
        return events->appOpenAttribution.Invoke(AttributionSdk::ParseData(text));
    case ConversionDataFailed: return Log::Info("didReceiveConversionDataWithError {0}", text);
    case AppOpenAttributionFailed: return Log::Info("onAppOpenAttributionFailure {0}", text);
    }
}

void AttributionManager::AnswerInvite(const std::string& link) {
    // The member is emptied before the callback runs: a callback that asks for another link keeps
    // its new request, and a second answer finds nothing to call.
    std::exchange(_inviteLinkCallback, {}).InvokeIfSet(link);
}

DESCRIBE(AttributionManager) {}

} // namespace velmora
