/*
 * Sends the pre-login request and raises a flag when its answer comes, whether good or bad.
 * AppInit starts it and then polls PreLoginComplete for a limited time, so a silent backend cannot
 * hold up the launch.
 */
#include "app/startup/PreLoginManager.h"

#include "app/backend/Tracker.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "messages/backend/AccountReplies.h"
#include "services/telemetry/TelemetrySpan.h"

namespace velmora {

namespace {

constexpr char kSpan[] = "AppController.TryPreLogin";

Global<PreLoginManager> instance;

} // namespace

PreLoginManager& PreLoginManager::Instance() {
    return *instance;
}

void PreLoginManager::TryPreLogin() {
    TelemetrySpan::StartSpan(kSpan, TelemetrySpan::kAppStart);
    // Lowered before sending, because a second start would otherwise see the earlier answer.
    PreLoginComplete = false;
    Tracker::Instance().PreLogin(Bind(this, &PreLoginManager::OnPreLoginComplete));
}

void PreLoginManager::OnPreLoginComplete(Ptr<PreLoginResponseJson> response) {
    PreLoginComplete = true;
    // A null response counts as a failure.
    if (response && response->success) {
        return TelemetrySpan::EndSpanSuccess(kSpan);
    }
    TelemetrySpan::EndSpanFailure(kSpan);
    Log::Error("PreLogin failed: " +
               (response && !response->errorMessage.empty() ? response->errorMessage : "Unknown Error"));
}

} // namespace velmora
