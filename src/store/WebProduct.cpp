/*
 * Builds a web store product from two server messages, the shared tier row and the web store's own
 * item, and buys it. The constructor settles price, bonus and amount; after that, Purchase works
 * from ProductId and PurchaseEnabled. A product that is not open to direct purchase first goes
 * through a save and a forced catalogue fetch, and the purchase is then made on the product looked
 * up afterwards, not on this one. The outcome comes back through the caller's success, error and
 * cancel callbacks.
 */
#include "store/StoreProduct.h"

#include "app/backend/Tracker.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Network.h"
#include "messages/store/WebstoreMessages.h"
#include "messages/user/PlayerBalances.h"
#include "store/StoreManagerWeb.h"
#include "ui/dialogs/ProcessingViewController.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr int kCentsPerUnit = 100;

/// The amount in cents as an exact decimal, without trailing zeros: 499 is "4.99", 500 is "5".
std::string DecimalOfCents(int cents) {
    // The sign is taken off before the division, because -50 / 100 is 0 and would lose it: -50
    // comes out as "-0.5".
    const char* sign = cents < 0 ? "-" : "";
    const int magnitude = std::abs(cents);
    const int whole = magnitude / kCentsPerUnit;
    const int fraction = magnitude % kCentsPerUnit;
    if (fraction == 0) {
        return Format("{0}{1}", sign, whole);
    }
    // 450 leaves a fraction of 50, printed as "4.5"; 405 leaves 5 and goes on to the two-digit
    // format, since "4.5" would be wrong for it.
    if (fraction % 10 == 0) {
        return Format("{0}{1}.{2}", sign, whole, fraction / 10);
    }
    return Format("{0}{1}.{2:D2}", sign, whole, fraction);
}

} // namespace

// The price text is made before the rest of the row is taken, from the tier, the currency, the country and the price.
WebProduct::WebProduct(const StoreProductMessage& serverProduct, const WebstoreProductMessage& productItem) {
    PriceTier = serverProduct.priceTier;
    CountryCode = productItem.countryCode;
    if (productItem.price) {
        CurrencyCode = productItem.price->currency;
        Price = DecimalOfCents(productItem.price->amount);
    }
    FormattedPrice = LocalizationManager::Instance().GetPriceStringForStoreProduct(Ptr<StoreProduct>(this));
    TakeRow(serverProduct);
    // Set after TakeRow, so that the web store's own id, sanitized, is the one that stays.
    ProductId = StoreManagerWeb::SanitizedProductId(productItem.id);
    if (productItem.bonus) {
        _bonusPercent = productItem.bonus->bonusPercent;
        _bonusAmount = productItem.bonus->bonusAmount;
    }
    _baseAmount = serverProduct.amount;
    // Needs the bonus fields above already filled, since ApplyBonus reads them.
    _amount = ApplyBonus(_baseAmount);
    PurchaseEnabled = productItem.directCart;
}

// Multiplies first and adds the flat bonus afterwards, so the flat part is not multiplied: 200
// with a factor of 1.25 and 50 extra gives 300.
int WebProduct::ApplyBonus(int baseAmount) const {
    // The bonus comes from the catalogue's server: whatever it says, the amount stays one that a balance can hold.
    double amount = baseAmount;
    // The percent is used as a factor. One of 1 or less, an infinity or a NaN leaves the amount as
    // it was.
    if (std::isfinite(_bonusPercent) && _bonusPercent > 1) {
        amount = std::nearbyint(static_cast<double>(_bonusPercent) * amount);
    }
    if (_bonusAmount >= 0) {
        amount += _bonusAmount;
    }
    // The clamp is done on the double, before the cast, because converting a double beyond the
    // range of int is undefined.
    return static_cast<int>(std::clamp(amount, 0.0, static_cast<double>(kMaxBalance)));
}

// A product without a discount is its own base. A discounted one falls back to itself when no
// platform product matches, so the answer is not null.
Ptr<StoreProduct> WebProduct::BaseProduct() const {
    Ptr<StoreProduct> self(const_cast<WebProduct*>(this));
    if (Discount == 0) {
        return self;
    }
    const Ptr<StoreProduct> base = FindBaseAmongPlatformProducts();
    return base ? base : self;
}

void WebProduct::Purchase(Action<> successCallback, Action<std::string> errorCallback, Action<> cancelCallback) {
    if (!Tracker::IsEnabled() || !Tracker::LoggedIn() || !Network::IsReachable()) {
        return errorCallback.InvokeIfSet(
            "[Webstore] Not connected to internet. Please check your connection and try again.");
    }
    if (!PurchaseEnabled) {
        return ReloadAndPurchase(successCallback, errorCallback, cancelCallback);
    }
    // The answer may come later, so the lambda holds copies of the callbacks and uses no member of
    // this product.
    StoreManagerWeb::Instance().Purchase(ProductId, [=](bool success, std::string, std::string message) {
        if (success) {
            Log::Info("ProductPurchase: success");
            return successCallback.InvokeIfSet();
        }
        if (message == PurchaseMessages::kCancelled) {
            Log::Info("ProductPurchase: cancel");
            return cancelCallback.InvokeIfSet();
        }
        // A payment still in progress is reported as a cancel, so the caller stops waiting without
        // being given an error.
        if (message == PurchaseMessages::kProcessing) {
            Log::Info("ProductPurchase: processing");
            return cancelCallback.InvokeIfSet();
        }
        Log::Info(Concat("ProductPurchase: error ", message));
        errorCallback.InvokeIfSet(message);
    });
}

void WebProduct::ReloadAndPurchase(Action<> successCallback, Action<std::string> errorCallback,
                                   Action<> cancelCallback) {
    // The common exit for the three failures below: it takes the processing dialog down before the
    // caller hears of the error.
    const auto fail = [errorCallback](const char* message) {
        ProcessingViewController::Dismiss();
        errorCallback.InvokeIfSet(message);
    };
    ProcessingViewController::Present();
    // Copied so that the nested callbacks hold the id and not this product, which the fetch may
    // replace.
    const std::string productId = ProductId;
    AppController::Instance().SaveNowWithHandler([=](bool saved) {
        if (!saved) {
            return fail("[Webstore] Product reload - save failed");
        }
        StoreManagerWeb::Instance().Fetch(true, [=](bool fetched) {
            if (!fetched) {
                return fail("[Webstore] Product reload - fetch failed");
            }
            const Ptr<WebProduct> reloaded = StoreManagerWeb::Instance().GetProduct(productId);
            // Checking PurchaseEnabled here also ends the recursion: the Purchase below takes the
            // direct way and does not reload again.
            if (!reloaded || !reloaded->PurchaseEnabled) {
                return fail("[Webstore] Product reload - product still unavailable");
            }
            reloaded->Purchase(successCallback, errorCallback, cancelCallback);
        });
    });
}

} // namespace velmora
