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
    /// The undiscounted package: the one that a sale's package takes the place of in the shop, whose price the player
    /// knows, else the product's base; this one when there is none.
    Ptr<FavorPackage> BaseFavorPackage() const;
    /// The shop lists this sale's package in place of `regular`.
    void SetReplaces(Ptr<FavorPackage> regular) { _replaces = std::move(regular); }

    /// Buys the web product when `web` is set, else the store product. The success callback gets the gems bought,
    /// written for the player.
    void Purchase(bool web, Action<std::string> successCallback, Action<std::string> errorCallback,
                  Action<> cancelCallback);

private:
    Ptr<StoreProduct> _storeProduct;
    Ptr<WebProduct> _webProduct;
    Ptr<FavorPackage> _replaces;
};

} // namespace velmora
