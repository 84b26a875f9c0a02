#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class StoreProduct;

/// The platform store and the web store as one.
// TODO(store): the products and their purchase; there is none yet.
class StoreManagerCombined {
public:
    static StoreManagerCombined& Instance();

    Ptr<StoreProduct> GetProduct(const std::string& productId) const;
};

} // namespace velmora
