/*
 * Logs what it is asked to do under the source "social", and holds one atomic flag that Init sets
 * and nothing here clears.
 */
#include "platform/SocialLoginSdk.h"

#include "engine/core/Format.h"
#include "platform/PlatformLog.h"

#include <atomic>

namespace velmora {
namespace {

std::atomic<bool> initialized = false;

} // namespace

void SocialLoginSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    PlatformLog::Write("social", enabled ? "advertiser tracking on" : "advertiser tracking off");
}

void SocialLoginSdk::ActivateApp() {
    PlatformLog::Write("social", "app activated");
}

bool SocialLoginSdk::IsInitialized() {
    return initialized;
}

void SocialLoginSdk::Init(Action<> completion) {
    // Set before the completion runs, so a completion that asks IsInitialized gets true. The
    // completion is called inside Init, not in a later frame, and an unset one is skipped.
    initialized = true;
    PlatformLog::Write("social", "initialized");
    completion.InvokeIfSet();
}

void SocialLoginSdk::LogPurchase(const Purchase& purchase) {
    PlatformLog::Write("social", Format("purchase {0:F2} {1}", purchase.amount, purchase.currency),
                       purchase.parameters);
}

} // namespace velmora
