/*
 * Builds a sellable product from its configured row and a store price, and runs its purchase
 * through StoreManager. The constructor that takes a store listing first delegates to the plain
 * one, then lays the listing's id, description and micros price over the result. Purchase splits
 * the store's single answer into three callbacks.
 */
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
    TakeRow(serverProduct);
    ProductId = serverProduct.productId;
    WebstoreProductId = serverProduct.webstoreProductId;
    Price = std::move(price);
    CurrencyCode = std::move(currencyCode);
}

// An undiscounted product is its own base, so only a discounted one needs the lookup.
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
        // A cancel also arrives with success false; only its message tells it from an error, so it
        // is tested first.
        if (PurchaseMessages::IsCancel(message)) {
            return cancelCallback.InvokeIfSet();
        }
        Log::Info("Purchase failed: {0}", message);
        errorCallback.InvokeIfSet(message);
    });
}

} // namespace velmora
