/*
 * Tests purchase flags by name at compile time or run time, with each named check going through
 * HasFlag.
 */
#pragma once

#include "messages/store/PurchaseMessages.h"

namespace velmora {

/// Whether every bit of `flag` is set.
constexpr bool HasFlag(PurchaseFlags flags, PurchaseFlags flag) {
    // Comparing with the flag itself demands all its bits: 257 (Sandbox and Webstore) contains
    // 256, but not 768, since 257 & 768 is only 256. A flag of 0 always matches.
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

constexpr bool IsSandbox(PurchaseFlags flags) {
    return HasFlag(flags, PurchaseFlags::Sandbox);
}

constexpr bool IsWebstore(PurchaseFlags flags) {
    return HasFlag(flags, PurchaseFlags::Webstore);
}

constexpr bool IsCompleted(PurchaseFlags flags) {
    return HasFlag(flags, PurchaseFlags::WebstoreCompleted);
}

constexpr bool IsCredited(PurchaseFlags flags) {
    return HasFlag(flags, PurchaseFlags::WebstoreCredited);
}

constexpr bool IsRefunded(PurchaseFlags flags) {
    return HasFlag(flags, PurchaseFlags::WebstoreRefunded);
}

constexpr bool IsCancelled(PurchaseFlags flags) {
    return HasFlag(flags, PurchaseFlags::WebstoreCancelled);
}

} // namespace velmora
