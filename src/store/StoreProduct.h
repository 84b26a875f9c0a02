#pragma once

#include "engine/core/Delegate.h"
#include "messages/store/StoreProductMessage.h"

namespace velmora {

struct GoogleIABSkuInfo;
class WebstoreProductMessage;

/// A product that a store prices and sells: the catalogue row joined with what the store says of it.
class StoreProduct : public Object {
public:
    /// The undiscounted product whose price is shown struck through; null when there is none.
    virtual Ptr<StoreProduct> BaseProduct() const = 0;
    /// Buys it. The error callback gets the store's message.
    virtual void Purchase(Action<> successCallback, Action<std::string> errorCallback, Action<> cancelCallback) = 0;

    std::string PriceString() const;
    /// The price as a number: from the micros when the store gives them, else from the price text; 0 when that
    /// does not parse.
    float NumericPrice() const;
    const std::string& PriceCurrencyName() const { return CurrencyCode; }
    /// The configured amount, in the units of the player's gem economy.
    int Amount() const;
    StoreProductType ProductType() const { return _productType; }
    int ProductFlags() const { return _productFlags; }

    bool IsBundle() const { return _productType == StoreProductType::Bundle; }
    bool IsPiggyBank() const { return _productType == StoreProductType::PiggyBank; }
    bool IsDailyGemPack() const { return _productType == StoreProductType::DailyGemPack; }
    bool IsSeasonPass() const { return _productType == StoreProductType::SeasonPass; }
    bool IsNoForcedAds() const { return _productType == StoreProductType::NoForcedAds; }
    bool IsChainRewards() const { return _productType == StoreProductType::ChainRewards; }
    bool IsFavorPackage() const { return _productType == StoreProductType::FavorPackage; }
    bool IsCoinPackage() const { return _productType == StoreProductType::CoinPackage; }
    bool IsEnergyPackage() const { return _productType == StoreProductType::EnergyPackage; }
    bool IsFoodPackage() const { return _productType == StoreProductType::FoodPackage; }
    bool IsPackage() const;
    /// Whether a pending purchase of it counts as one of gems: anything but a piggy bank, a daily gem pack or a pass.
    bool IsGemPurchase() const { return !IsPiggyBank() && !IsDailyGemPack() && !IsSeasonPass(); }
    bool IsWebstoreExclusive() const;
    /// Whether the smart shop lists it; that depends on whether the web store is shown.
    bool DisplayInSmartShop() const;

    std::string ProductId;
    std::string Title;
    /// As the store writes it; a web product's is the plain decimal amount.
    std::string Price;
    std::string Description;
    std::string CurrencyCode;
    /// The country of a web product's price.
    std::string CountryCode;
    std::string Image;
    /// A web product's ready price text.
    std::string FormattedPrice;
    StoreProductBannerType BannerType = {};
    int PriceTier = 0;
    int64_t PriceAmountMicros = 0;
    /// In percent.
    int Discount = 0;
    std::string BaseProductId;
    std::string WebstoreProductId;

protected:
    /// Takes what the catalogue row says of every kind of product: all but the ids and the price.
    void TakeRow(const StoreProductMessage& row);
    /// The first platform product whose tier is this one's undiscounted tier; null when there is none.
    Ptr<StoreProduct> FindBaseAmongPlatformProducts() const;

    mutable float _numericPrice = 0;
    int _amount = 0;
    StoreProductType _productType = {};
    int _productFlags = 0;
};

/// A product of the platform's store.
class Product : public StoreProduct {
public:
    Product(const StoreProductMessage& serverProduct, const GoogleIABSkuInfo& sku);
    /// A product priced by hand, for tests and the fake products.
    Product(const StoreProductMessage& serverProduct, std::string price, std::string currencyCode);

    Ptr<StoreProduct> BaseProduct() const override;
    void Purchase(Action<> successCallback, Action<std::string> errorCallback, Action<> cancelCallback) override;

protected:
    Product() = default;
};

/// A product of the web store, with its bonus gems.
class WebProduct : public StoreProduct {
public:
    static constexpr int kWebBonusPercentage = 10;
    static constexpr int kWebDiscountPercentage = 10;

    WebProduct(const StoreProductMessage& serverProduct, const WebstoreProductMessage& productItem);

    /// The amount with the web store's bonus added.
    int ApplyBonus(int baseAmount) const;
    bool HasBonusAmount() const { return _baseAmount < _amount; }
    /// The undiscounted product among the platform's; the web product itself when there is none.
    Ptr<StoreProduct> BaseProduct() const override;
    void Purchase(Action<> successCallback, Action<std::string> errorCallback, Action<> cancelCallback) override;

    /// Whether the checkout can sell it.
    bool PurchaseEnabled = false;

protected:
    WebProduct() = default;

    int _bonusAmount = 0;
    float _bonusPercent = 1;
    int _baseAmount = 0;

private:
    /// Saves, reloads the catalogue and tries once more.
    void ReloadAndPurchase(Action<> successCallback, Action<std::string> errorCallback, Action<> cancelCallback);
};

} // namespace velmora
