#pragma once

#include <string>

namespace velmora {

/// What a bundle pack brings the player once it is bought or given. Those that answer false have changed nothing, and
/// the store keeps the purchase pending.
namespace BundleGrants {

[[nodiscard]] bool Purchase(const std::string& productID, bool realPurchase, const std::string& transactionId);
/// The web store's free gift: its gems are free ones.
[[nodiscard]] bool GrantFreeGift(const std::string& productID, const std::string& giftId);

} // namespace BundleGrants

} // namespace velmora
