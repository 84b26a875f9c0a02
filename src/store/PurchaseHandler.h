#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// How a store answers a purchase: the outcome, the product's id on success, and a message on failure. The messages
/// "cancelled" and "processing" mean that the player did not go through with it, not that anything went wrong.
using PurchaseHandler = Action<bool, std::string, std::string>;

namespace PurchaseMessages {
inline constexpr char kCancelled[] = "cancelled";
inline constexpr char kProcessing[] = "processing";

inline bool IsCancel(const std::string& message) {
    return message == kCancelled || message == kProcessing;
}
} // namespace PurchaseMessages

} // namespace velmora
