#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class GemSaleMessage;
class StoreProduct;

/// The sale of gem and bundle packs at a lower price for a while, whose products take the place of their base
/// products in the shop. The sale comes with the server's configuration for the player and keeps nothing of its own
/// in the save; only the pacing of its popup is kept, among the preferences.
class GemSaleManager {
public:
    static constexpr int kMinLevel = 20;
    static constexpr const char* kLastShownPopupTimeKey = "GemSaleManager:LastShownPopupTime";
    static constexpr int64_t kPopupInterval = 86400;

    static GemSaleManager& Instance();

    /// Null without a configuration from the server.
    Ptr<GemSaleMessage> Message() const;
    /// 0 without a sale.
    int64_t StartTimeUTC() const;
    int64_t ExpirationTimeUTC() const;
    bool IsEligible() const;
    bool SaleActive() const { return IsEligible(); }
    /// In seconds of the server's clock; 0 when no sale runs.
    int64_t TimeRemaining() const;
    /// The sale's products that the store has loaded, in the order of the sale.
    std::vector<Ptr<StoreProduct>> SaleProducts() const;

    /// The popup's texts; empty without a sale.
    std::string HeaderString() const;
    std::string BodyString() const;
    std::string HeaderTopString() const;

    /// Seconds of the device's clock.
    int LastShownPopupTime() const;
    void SetLastShownPopupTime(int time);
    /// Opens the popup at most once a day; true when it did.
    bool ShowPopupIfNeeded();
};

} // namespace velmora
