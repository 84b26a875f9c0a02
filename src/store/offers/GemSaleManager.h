#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class StoreProduct;

/// The sale of gem and bundle packs at a lower price for a while, whose products take the place of their base
/// products in the shop.
// TODO(gem-sale): the sale itself; until it is built none runs.
class GemSaleManager {
public:
    static GemSaleManager& Instance();

    bool SaleActive() const { return false; }
    /// In seconds; 0 when no sale runs.
    int64_t TimeRemaining() const { return 0; }
    std::vector<Ptr<StoreProduct>> SaleProducts() const { return {}; }
};

} // namespace velmora
