/*
 * Pairs a platform store product with an optional web store counterpart, for gem packs, bundles
 * and the season pass, so that either one can be bought through one object. Sorting prices, titles
 * and images start from the platform product, while the web product matters for buying and for the
 * web bundle's contents. Purchase takes the choice of store as a flag, hands the work to the
 * chosen product and adapts its callbacks. Gem packs and bundles announce the credit after the
 * caller's own success callback has run. An original product comes from the replaced package when
 * one is set, else from a store lookup.
 */
#include "app/App.h"
#include "app/backend/WebstoreClient.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerEvents.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Strings.h"
#include "messages/store/BundlePackMessages.h"
#include "services/device/DeviceUtils.h"
#include "store/BundlePackStoreProduct.h"
#include "store/FavorPackage.h"
#include "store/SeasonPassStoreProduct.h"
#include "store/StoreManager.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"

#include <cmath>

namespace velmora {
namespace {

/// The price in cents, halves to even. A platform store writes its price with the currency's sign, which a plain
/// number parse would turn into 0 for every pack and leave the shop unsorted, so the numeric price is read instead.
int CentsOf(const StoreProduct& product) {
    constexpr double kCentsPerUnit = 100;
    // Rounding matters because the price is a float: 4.99 times 100 comes out just below 499, and
    // a plain cast would make it 498.
    return static_cast<int>(std::nearbyint(product.NumericPrice() * kCentsPerUnit));
}

/// The web store's checkout is a page of its own: without a browser to open it, its price could only fail.
bool WebPurchaseSupported(const Ptr<WebProduct>& webProduct) {
    // The null check comes first, so a package without a web product answers false before the
    // client or the device is asked.
    return webProduct && WebstoreClient::Instance().ShowWebstore() && DeviceUtils::Instance().CanOpenURL();
}

// The product picked must not be null, so pass web as true only when there is a web product.
StoreProduct& Chosen(bool web, const Ptr<StoreProduct>& storeProduct, const Ptr<WebProduct>& webProduct) {
    return web ? *webProduct : *storeProduct;
}

} // namespace

// The store product is required, since the price is read straight from it. The web product may be
// null, which turns web purchase off.
FavorPackage::FavorPackage(Ptr<StoreProduct> storeProduct, Ptr<WebProduct> webProduct)
    : _storeProduct(std::move(storeProduct)), _webProduct(std::move(webProduct)) {}

int FavorPackage::Price() const {
    return CentsOf(*_storeProduct);
}

bool FavorPackage::SupportsWebPurchase() const {
    return WebPurchaseSupported(_webProduct);
}

// The package to compare this one with: the replaced one if set, else one built around the
// configured base product, else this package itself. The result is therefore never null.
Ptr<FavorPackage> FavorPackage::BaseFavorPackage() const {
    if (_replaces) {
        return _replaces;
    }
    const Ptr<Product> base = StoreManager::Instance().GetProduct(_storeProduct->BaseProductId);
    if (!base) {
        return Ptr<FavorPackage>(const_cast<FavorPackage*>(this));
    }
    // The base gets a web product only when this package has one, looked up by the base's own id.
    return New<FavorPackage>(base, _webProduct ? StoreManagerWeb::Instance().GetProduct(base->ProductId) : nullptr);
}

void FavorPackage::Purchase(bool web, Action<std::string> successCallback, Action<std::string> errorCallback,
                            Action<> cancelCallback) {
    const Ptr<StoreProduct> bought(&Chosen(web, _storeProduct, _webProduct));
    const auto onSuccess = [bought, successCallback] {
        // The amount is read when the purchase succeeds, from the product that was bought, so a
        // web purchase reports the web product's amount.
        successCallback.InvokeIfSet(Locate<LocalizationManager>().GetStringForNumber(bought->Amount()));
        Raise(PurchaseCredited{"gems"});
    };
    bought->Purchase(onSuccess, std::move(errorCallback), std::move(cancelCallback));
}

BundlePackStoreProduct::BundlePackStoreProduct(Ptr<StoreProduct> storeProduct, Ptr<WebProduct> webProduct)
    : _storeProduct(std::move(storeProduct)), _webProduct(std::move(webProduct)) {}

// Looks the product up by id at each call instead of returning the held one. The store may not
// know the id, so BaseProductId and OriginalProduct handle null.
Ptr<StoreProduct> BundlePackStoreProduct::GetProduct() const {
    return App::Store().GetProduct(_storeProduct->ProductId);
}

// Falls back on the pack's own id when the store has no such product or it names no base, so
// callers can search with the result directly.
std::string BundlePackStoreProduct::BaseProductId() const {
    const Ptr<StoreProduct> product = GetProduct();
    return product && !product->BaseProductId.empty() ? product->BaseProductId : _storeProduct->ProductId;
}

int BundlePackStoreProduct::Price() const {
    return CentsOf(*_storeProduct);
}

Ptr<StoreProduct> BundlePackStoreProduct::OriginalProduct() const {
    if (_replaces) {
        return _replaces->_storeProduct;
    }
    const Ptr<StoreProduct> product = GetProduct();
    return product ? product->BaseProduct() : nullptr;
}

std::string BundlePackStoreProduct::OriginalPriceString() const {
    const Ptr<StoreProduct> original = OriginalProduct();
    return original ? original->PriceString() : "";
}

// The percentage follows from the two real prices when both are known: 20 before and 15 now gives
// 25. Without a configured discount, an original or a usable price, the configured figure is
// returned. A pack dearer than its original shows 0, not a negative discount.
int BundlePackStoreProduct::DisplayedDiscount() const {
    constexpr double kWhole = 100;
    const Ptr<StoreProduct> original = Discount() > 0 ? OriginalProduct() : nullptr;
    const double was = original ? original->NumericPrice() : 0;
    const double now = _storeProduct->NumericPrice();
    if (was <= 0 || now <= 0) {
        return Discount();
    }
    return std::max(0, static_cast<int>(std::lround((was - now) / was * kWhole)));
}

// Searches by the pack's own id first and then by its base id, so a discounted variant without its
// own entry shows the contents of its base. Null when neither is configured.
Ptr<BundlePackMessage> BundlePackStoreProduct::GetBundlePackMessage() const {
    const auto withId = [](const std::string& productId) {
        for (const Ptr<BundlePackMessage>& pack : App::Config().BundlePacks()) {
            if (pack->productId == productId) {
                return pack;
            }
        }
        return Ptr<BundlePackMessage>();
    };
    const Ptr<BundlePackMessage> pack = withId(_storeProduct->ProductId);
    if (pack && _storeProduct->IsWebstoreExclusive()) {
        // Only the web store sells it, so it shows what the web store credits, its bonus gems included.
        return App::Config().GetBundlePack(pack->WebProductId());
    }
    return pack ? pack : withId(BaseProductId());
}

Ptr<BundlePackMessage> BundlePackStoreProduct::GetWebBundlePackMessage() const {
    return SupportsWebPurchase() ? App::Config().GetBundlePack(_webProduct->ProductId) : nullptr;
}

std::string BundlePackStoreProduct::Title() const {
    const Ptr<BundlePackMessage> pack = GetBundlePackMessage();
    // Without a configured pack the key is empty, and the store product's title serves as the
    // backup.
    return Locate<LocalizationManager>().GetStringWithBackup(pack ? pack->nameKey : "", _storeProduct->Title, false);
}

std::string BundlePackStoreProduct::Image() const {
    const std::string& image = _storeProduct->Image;
    const bool themed = ContainsText(image, "/smart_shop_pack_") || ContainsText(image, "/icon_store_bundle_");
    if (!UserAccount().IsNewPuzzleEngineAndEconomy() || !themed) {
        return image;
    }
    // Under the new economy, "/smart_shop_pack_1.png" becomes "/smart_shop_pack_1_arctic.png".
    // Images outside the two families keep their path.
    return ReplaceAll(image, ".png", "_arctic.png");
}

bool BundlePackStoreProduct::SupportsWebPurchase() const {
    return WebPurchaseSupported(_webProduct);
}

void BundlePackStoreProduct::Purchase(bool web, Action<bool> successCallback, Action<std::string> errorCallback,
                                      Action<> cancelCallback) {
    const Ptr<StoreProduct> bought = web ? Ptr<StoreProduct>(_webProduct) : GetProduct();
    const auto onSuccess = [web, successCallback] {
        // The caller learns which store the purchase went through, and is told before the credit
        // event is raised.
        successCallback.InvokeIfSet(web);
        Raise(PurchaseCredited{"gems"});
    };
    bought->Purchase(onSuccess, std::move(errorCallback), std::move(cancelCallback));
}

SeasonPassStoreProduct::SeasonPassStoreProduct(Ptr<StoreProduct> storeProduct, Ptr<WebProduct> webProduct)
    : _storeProduct(std::move(storeProduct)), _webProduct(std::move(webProduct)) {}

bool SeasonPassStoreProduct::SupportsWebPurchase() const {
    return WebPurchaseSupported(_webProduct);
}

// Unlike the other packages, this falls back on the platform product when web is asked for but
// there is no web product. The store's error text is dropped, as the caller's error callback takes
// no argument.
void SeasonPassStoreProduct::Purchase(bool web, Action<> successCallback, Action<> errorCallback,
                                      Action<> cancelCallback) {
    StoreProduct& bought = web && _webProduct ? *_webProduct : *_storeProduct;
    bought.Purchase(successCallback, [errorCallback](std::string) { errorCallback.InvokeIfSet(); }, cancelCallback);
}

} // namespace velmora
