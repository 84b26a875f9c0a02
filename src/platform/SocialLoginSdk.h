#pragma once

#include "engine/core/Delegate.h"

#include "engine/core/OrderedMap.h"

namespace velmora {

/// Stands in for a social login and app-events service. It writes to the `PlatformLog`.
namespace SocialLoginSdk {

struct Purchase {
    double amount = 0;
    std::string currency;
    OrderedMap<std::string, std::string> parameters;
};

void SetAdvertiserTrackingEnabled(bool enabled);
void ActivateApp();
bool IsInitialized();
/// The completion runs once the service has started, or failed to.
void Init(Action<> completion);
void LogPurchase(const Purchase& purchase);

} // namespace SocialLoginSdk

} // namespace velmora
