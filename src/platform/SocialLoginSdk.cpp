#include "platform/SocialLoginSdk.h"

#include "platform/PlatformLog.h"

namespace velmora {

void SocialLoginSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    PlatformLog::Write("social", enabled ? "advertiser tracking on" : "advertiser tracking off");
}

void SocialLoginSdk::ActivateApp() {
    PlatformLog::Write("social", "app activated");
}

} // namespace velmora
