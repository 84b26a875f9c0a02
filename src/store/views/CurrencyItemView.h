#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CurrencyShopViewController;
class FavorPackage;
class FontController;
class Image;

/// One gem package of the currency shop: its gems, its prices in the platform's store and in the web store, and its
/// banner. Its buttons buy it, and the shop hears how that went. The shop's own widgets derive from it.
class CurrencyItemView : public Component {
    DESCRIBED(CurrencyItemView, Component)
public:
    static constexpr const char* kTemplatePath = "app/CurrencyShop/CurrencyItemView";

    /// The texts of one store's price, now and before the sale.
    struct PriceFields {
        bool IsSet() const { return !currentPriceText.empty() || !nonSalePriceText.empty(); }

        std::vector<Ref<FontController>> currentPriceText;
        std::vector<Ref<FontController>> nonSalePriceText;
    };

    static Ref<CurrencyItemView> Create(Ptr<FavorPackage> item, Ptr<CurrencyShopViewController> controller);

    virtual void Configure(Ptr<FavorPackage> item, Ptr<CurrencyShopViewController> controller);
    void OnBuyButtonPressed();
    void OnWebstoreButtonPressed();

protected:
    Ptr<FavorPackage> _item;
    Ptr<CurrencyShopViewController> _controller;

private:
    void ShowPlatformPrices();
    void ShowWebPrices();
    void Purchase(bool web);

    std::vector<Ref<Image>> _itemImage;
    Ref<Image> _deprecated_itemImage;
    std::vector<Ref<FontController>> _currencyAmountText;
    std::vector<Ref<FontController>> _webCurrencyAmountText;
    Ref<FontController> _deprecated_currencyAmountText;
    PriceFields _platformPriceFields;
    PriceFields _webPriceFields;
    Ref<FontController> _deprecated_currentPriceText;
    Ref<FontController> _deprecated_nonSalePriceText;
    Ref<GameObject> _saleTagObject;
    Ref<FontController> _saleTagText;
    Ref<GameObject> _mostPopularTagObject;
    Ref<GameObject> _bestValueTagObject;
};

namespace CurrencyPurchaseOutcome {

/// How the shop's cells answer a purchase: the thanks with its sound, the failure, and, after the web store, the
/// request to check the purchase. Each dialog's button hands the outcome to the shop.
void GemsPurchased(const Ptr<CurrencyShopViewController>& shop, const std::string& message);
void Failed(const Ptr<CurrencyShopViewController>& shop);
void Cancelled(const Ptr<CurrencyShopViewController>& shop, bool web);

} // namespace CurrencyPurchaseOutcome

} // namespace velmora
