/*
 * Implements what platform and web products share: reading a price as a number, converting amounts
 * to the player's economy, testing flags and finding the undiscounted counterpart. TakeRow fills
 * in the catalogue fields that the other methods depend on, so it has to run before amounts, flags
 * or base products are asked for. The numeric price is worked out on first use and then kept.
 */
#include "store/StoreProduct.h"

#include "app/backend/WebstoreClient.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "store/StoreManager.h"

namespace velmora {
namespace {

constexpr double kMicrosPerUnit = 1'000'000;

/// Digits, with every comma and point read as a decimal point; anything else is dropped.
std::string NumberOf(std::string_view priceText) {
    // For example, "4,99 €" gives "4.99".
    std::string number;
    for (const char c : priceText) {
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == ',' || c == '.') {
            number += '.';
        }
    }
    return number;
}

} // namespace

std::string StoreProduct::PriceString() const {
    return LocalizationManager::Instance().GetPriceStringForStoreProduct(
        Ptr<StoreProduct>(const_cast<StoreProduct*>(this)));
}

float StoreProduct::NumericPrice() const {
    // Once a positive price is kept, later changes to Price or PriceAmountMicros have no effect
    // here.
    if (_numericPrice > 0) {
        return _numericPrice;
    }
    if (PriceAmountMicros >= 1) {
        // Micros are millionths of a unit: 4990000 gives 4.99.
        return _numericPrice = static_cast<float>(static_cast<double>(PriceAmountMicros) / kMicrosPerUnit);
    }
    if (Price.empty()) {
        return 0;
    }
    const std::string number = NumberOf(Price);
    const std::optional<float> parsed = ParseFloat(number);
    if (!parsed) {
        Log::Info("IAP: The price \"{0}\" is not a number", Price);
        return _numericPrice = 0;
    }
    return _numericPrice = *parsed;
}

// Gems and coins go through the economy experiment; other kinds return the configured amount
// unchanged.
int StoreProduct::Amount() const {
    switch (_productType) {
    case StoreProductType::FavorPackage: return Experiment809_NewGemEconomy::GetModifiedGems(_amount);
    case StoreProductType::CoinPackage: return Experiment809_NewGemEconomy::GetModifiedCoins(_amount, false);
    default: return _amount;
    }
}

bool StoreProduct::IsPackage() const {
    // A range test, so it depends on the enum's order: a kind placed between these two counts as a
    // package.
    return _productType >= StoreProductType::FavorPackage && _productType <= StoreProductType::FoodPackage;
}

bool StoreProduct::IsWebstoreExclusive() const {
    return (_productFlags & int(StoreProductFlags::WebstoreExclusive)) != 0;
}

bool StoreProduct::DisplayInSmartShop() const {
    const StoreProductFlags flag =
        WebstoreClient::Instance().ShowWebstore() ? StoreProductFlags::SmartShopExp806 : StoreProductFlags::SmartShop;
    return (_productFlags & int(flag)) != 0;
}

void StoreProduct::TakeRow(const StoreProductMessage& row) {
    Title = row.displayName;
    Image = row.productImage;
    PriceTier = row.priceTier;
    _amount = row.amount;
    Discount = row.discount;
    BannerType = row.bannerType;
    BaseProductId = row.baseProductId;
    _productType = row.productType;
    _productFlags = row.productFlags;
}

Ptr<StoreProduct> StoreProduct::FindBaseAmongPlatformProducts() const {
    constexpr int kWhole = 100;
    const StoreManager& store = StoreManager::Instance();
    if (!BaseProductId.empty()) {
        if (Ptr<Product> base = store.GetProduct(BaseProductId)) {
            return base;
        }
    }
    // Undoes the discount in whole tiers: tier 8 at 20 percent gives 800 / 80 = 10. Fractions are
    // cut off, and a discount of 100 or more takes tier 0 to avoid dividing by zero.
    const int baseTier = Discount >= kWhole ? 0 : PriceTier * kWhole / (kWhole - Discount);
    for (const Ptr<Product>& product : store.Products()) {
        if (product->PriceTier == baseTier) {
            return product;
        }
    }
    return nullptr;
}

} // namespace velmora
