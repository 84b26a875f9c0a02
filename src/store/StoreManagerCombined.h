#pragma once

#include "store/PendingPurchaseChecks.h"
#include "store/PurchaseHandler.h"
#include "store/StoreProduct.h"

namespace velmora {

/// The platform store and the web store as one: every product id goes to the store that sells it, and the pending
/// purchases of both are drained, the platform's first.
class StoreManagerCombined : public PendingPurchaseChecks<StoreManagerCombined> {
public:
    static StoreManagerCombined& Instance();

    /// The platform store's; web products are not among them.
    std::vector<Ptr<StoreProduct>> Products() const;
    void Fetch();
    /// An id with "_web" in it goes to the web store only.
    Ptr<StoreProduct> GetProduct(const std::string& productId) const;

    int PendingPurchasesCount() const;
    /// Whether a pending purchase of either store is of a product of this kind.
    bool HasPendingPurchaseWhere(bool (StoreProduct::*matches)() const);
    /// With nothing pending, the callback is not called.
    void ProcessOnePendingPurchase(PurchaseHandler callback);

    int PendingFreeGiftsCount() const;
    void ProcessOnePendingFreeGift(PurchaseHandler callback);
};

} // namespace velmora
