#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

class StoreProduct;

/// The platform store and the web store as one.
// TODO(store): the products and their purchase; there is none yet.
class StoreManagerCombined {
public:
    static StoreManagerCombined& Instance();

    Ptr<StoreProduct> GetProduct(const std::string& productId) const;

    int PendingPurchasesCount() const { return 0; }
    int PendingFreeGiftsCount() const { return 0; }
    /// The handler gets the outcome, the product's id and a message.
    void ProcessPendingPurchase(Action<bool, std::string, std::string> handler) { handler(false, "", ""); }
    void ProcessPendingFreeGift(Action<> handler) { handler(); }
};

} // namespace velmora
