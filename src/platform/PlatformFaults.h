#pragma once

#include "engine/core/NamedEnum.h"

#include <stdexcept>

namespace velmora {

/// What a stand-in throws when it fails.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

NAMED_ENUM(PlatformFault, Protect, Unprotect, DeviceIdentifiers, DeviceStatus, DeviceActions, Consent, Haptics,
           Notifications, BillingSetup, BillingQuery, BillingPurchase, BillingConsume, AdLoad, AdDisplay, StartSpan);

/// Makes the platform's stand-ins fail on request, so that the game's answer to a failure can be tested. Any thread.
namespace PlatformFaults {

void Set(PlatformFault fault, bool failing = true);
bool IsSet(PlatformFault fault);
/// Throws `PlatformError` while the fault is set.
void Check(PlatformFault fault);

} // namespace PlatformFaults

} // namespace velmora
