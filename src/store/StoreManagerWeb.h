#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class WebProduct;

/// The web store's products and purchases.
// TODO(webstore): the catalogue and the purchases; there is no product yet.
class StoreManagerWeb {
public:
    static StoreManagerWeb& Instance();

    Ptr<WebProduct> GetProduct(const std::string& productId) const;
};

} // namespace velmora
