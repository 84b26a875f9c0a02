#include "store/StoreProduct.h"

#include "engine/core/Log.h"
#include "services/billing/GoogleIABSkuInfo.h"
#include "store/StoreManager.h"

namespace velmora {

Product::Product(const StoreProductMessage& serverProduct, const GoogleIABSkuInfo& sku)
    : Product(serverProduct, sku.Price, sku.PriceCurrencyCode) {
    ProductId = sku.ProductId;
    Description = sku.Description;
    PriceAmountMicros = sku.PriceAmountMicros;
}

Product::Product(const StoreProductMessage& serverProduct, std::string price, std::string currencyCode) {
    ProductId = serverProduct.productId;
    Title = serverProduct.displayName;
    Image = serverProduct.productImage;
    Price = std::move(price);
    CurrencyCode = std::move(currencyCode);
    PriceTier = serverProduct.priceTier;
    _amount = serverProduct.amount;
    Discount = serverProduct.discount;
    BannerType = serverProduct.bannerType;
    BaseProductId = serverProduct.baseProductId;
    WebstoreProductId = serverProduct.webstoreProductId;
    _productType = serverProduct.productType;
    _productFlags = serverProduct.productFlags;
}

Ptr<StoreProduct> Product::BaseProduct() const {
    if (Discount == 0) {
        return Ptr<StoreProduct>(const_cast<Product*>(this));
    }
    return FindBaseAmongPlatformProducts();
}

void Product::Purchase(Action<> successCallback, Action<std::string> errorCallback, Action<> cancelCallback) {
    StoreManager::Instance().Purchase(ProductId, [=](bool success, std::string, std::string message) {
        if (success) {
            return successCallback.InvokeIfSet();
        }
        if (PurchaseMessages::IsCancel(message)) {
            return cancelCallback.InvokeIfSet();
        }
        Log::Info("Purchase failed: {0}", message);
        errorCallback.InvokeIfSet(message);
    });
}

} // namespace velmora
