#pragma once

#include "store/StoreProduct.h"

namespace velmora {

/// A gem pack, with its web-store twin when there is one.
class FavorPackage : public Object {
public:
    FavorPackage(Ptr<StoreProduct> storeProduct, Ptr<WebProduct> webProduct);

    const std::string& ProductId() const { return _storeProduct->ProductId; }
    int Discount() const { return _storeProduct->Discount; }
    const std::string& Image() const { return _storeProduct->Image; }
    StoreProductBannerType BannerType() const { return _storeProduct->BannerType; }
    std::string PriceString() const { return _storeProduct->PriceString(); }
    int RewardAmount() const { return _storeProduct->Amount(); }
    /// In cents; the smart shop sorts by it.
    int Price() const;
    const Ptr<StoreProduct>& storeProduct() const { return _storeProduct; }
    const Ptr<WebProduct>& webProduct() const { return _webProduct; }
    bool SupportsWebPurchase() const;
    /// The undiscounted package; this one when there is none.
    Ptr<FavorPackage> BaseFavorPackage() const;

    /// Buys the web product when `web` is set, else the store product. The success callback gets the gems bought,
    /// written for the player.
    void Purchase(bool web, Action<std::string> successCallback, Action<std::string> errorCallback,
                  Action<> cancelCallback);

private:
    Ptr<StoreProduct> _storeProduct;
    Ptr<WebProduct> _webProduct;
};

} // namespace velmora
