#pragma once

#include "store/StoreProduct.h"

namespace velmora {

/// What a store's pending purchases hold, asked by the kind of their product. `Store` answers
/// `HasPendingPurchaseWhere(kind)` for one kind.
template <class Store>
class PendingPurchaseChecks {
public:
    bool HasPendingGemPurchase() { return Has(&StoreProduct::IsGemPurchase); }
    bool HasPendingPiggyPurchase() { return Has(&StoreProduct::IsPiggyBank); }
    bool HasPendingBundlePurchase() { return Has(&StoreProduct::IsBundle); }
    bool HasPendingDailyGemPackPurchase() { return Has(&StoreProduct::IsDailyGemPack); }
    bool HasPendingSeasonPassPurchase() { return Has(&StoreProduct::IsSeasonPass); }
    bool HasPendingNoForcedAdsPurchase() { return Has(&StoreProduct::IsNoForcedAds); }
    bool HasPendingChainRewardsPurchase() { return Has(&StoreProduct::IsChainRewards); }

private:
    bool Has(bool (StoreProduct::*kind)() const) { return static_cast<Store&>(*this).HasPendingPurchaseWhere(kind); }
};

} // namespace velmora
