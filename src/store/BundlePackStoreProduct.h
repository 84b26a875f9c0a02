#pragma once

#include "store/StoreProduct.h"

namespace velmora {

class BundlePackMessage;

/// A bundle pack for sale, with its web-store twin when there is one.
class BundlePackStoreProduct : public Object {
public:
    BundlePackStoreProduct(Ptr<StoreProduct> storeProduct, Ptr<WebProduct> webProduct);

    const std::string& ProductId() const { return _storeProduct->ProductId; }
    /// The discount that the product's row states.
    int Discount() const { return _storeProduct->Discount; }
    /// The percentage off that the price struck out and the price together make, to the nearest whole one: the row's
    /// discount is against the base product, which is not always the price that the shop strikes out. The row's
    /// discount where either price is unknown.
    int DisplayedDiscount() const;
    StoreProductBannerType BannerType() const { return _storeProduct->BannerType; }
    std::string PriceString() const { return _storeProduct->PriceString(); }
    /// The store's current product of this id.
    Ptr<StoreProduct> GetProduct() const;
    const Ptr<StoreProduct>& storeProduct() const { return _storeProduct; }
    const Ptr<WebProduct>& webProduct() const { return _webProduct; }
    std::string BaseProductId() const;
    int RewardAmount() const { return _storeProduct->Amount(); }
    /// In cents.
    int Price() const;
    /// The price of the undiscounted product: that of the pack that a sale's pack takes the place of in the shop,
    /// which the player knows, else the product's base.
    std::string OriginalPriceString() const;
    /// The shop lists this sale's pack in place of `regular`.
    void SetReplaces(Ptr<BundlePackStoreProduct> regular) { _replaces = std::move(regular); }
    Ptr<BundlePackMessage> GetBundlePackMessage() const;
    /// The pack as the web store credits it, its bonus gems included; absent where the web store does not sell it.
    Ptr<BundlePackMessage> GetWebBundlePackMessage() const;
    std::string Title() const;
    std::string Image() const;
    bool SupportsWebPurchase() const;

    /// Buys the web product when `web` is set, else the store's product. The success callback is told whether it was
    /// the web product.
    void Purchase(bool web, Action<bool> successCallback, Action<std::string> errorCallback, Action<> cancelCallback);

private:
    /// The product whose price is struck out; null when there is none.
    Ptr<StoreProduct> OriginalProduct() const;

    Ptr<StoreProduct> _storeProduct;
    Ptr<WebProduct> _webProduct;
    Ptr<BundlePackStoreProduct> _replaces;
};

} // namespace velmora
