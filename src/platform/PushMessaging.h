#pragma once

#include "engine/core/Signal.h"

/// Stands in for a push-messaging service. It hands out a token, and no message ever comes.
namespace velmora::PushMessaging {

void GrantConsentAndCollectAnalytics();
/// Stable for the installation.
std::string Token();
/// Raises `TokenReceived` in the next frame.
void RequestToken();
Signal<const std::string&>& TokenReceived();

} // namespace velmora::PushMessaging
