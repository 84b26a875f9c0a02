#pragma once

#include "store/StoreProduct.h"

namespace velmora {

/// The season pass for sale, with its web-store twin when there is one.
class SeasonPassStoreProduct : public Object {
public:
    SeasonPassStoreProduct(Ptr<StoreProduct> storeProduct, Ptr<WebProduct> webProduct);

    const std::string& ProductId() const { return _storeProduct->ProductId; }
    std::string PriceString() const { return _storeProduct->PriceString(); }
    const Ptr<StoreProduct>& storeProduct() const { return _storeProduct; }
    const Ptr<WebProduct>& webProduct() const { return _webProduct; }
    bool SupportsWebPurchase() const;

    void Purchase(bool web, Action<> successCallback, Action<> errorCallback, Action<> cancelCallback);

private:
    Ptr<StoreProduct> _storeProduct;
    Ptr<WebProduct> _webProduct;
};

} // namespace velmora
