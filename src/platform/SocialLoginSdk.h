#pragma once

namespace velmora {

/// Stands in for a social login and app-events service. It writes to the `PlatformLog`.
namespace SocialLoginSdk {

void SetAdvertiserTrackingEnabled(bool enabled);
void ActivateApp();

} // namespace SocialLoginSdk

} // namespace velmora
