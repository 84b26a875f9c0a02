#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Dialog;
class FontController;
class StoreProduct;
class Theme;
class ThemedObject;
class WebProduct;

/// Lets the player buy a product from the platform's store or, for more gems or a lower price, from the web store.
/// The buying screens show it in place of a purchase when the web store intercepts them.
class WebStorePurchaseDialogView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(WebStorePurchaseDialogView, Component)
public:
    static constexpr const char* kDialogPath = "features/SmartShop/SmartCurrencyPurchaseMethodDialog";

    static void Present(Ptr<StoreProduct> product, Ptr<WebProduct> webstoreProduct, Action<> platformPurchase,
                        Action<> webstorePurchase, Action<> cancelledPurchase);
    /// The gems that the product gives; for a bundle, those of its pack.
    static int GetGemsForProduct(const StoreProduct& product);

    void Configure(Ptr<StoreProduct> product, Ptr<WebProduct> webstoreProduct);
    void OnPlatformPurchaseButtonPressed();
    void OnWebstorePurchaseButtonPressed();
    void OnCloseButtonPressed();
    /// The back key closes it as the close button does.
    void Invoke() override { OnCloseButtonPressed(); }

private:
    static void ShowOffer(const StoreProduct& product, const StoreProduct& baseProduct,
                          const std::vector<Ref<FontController>>& gems, const std::vector<Ref<FontController>>& cost,
                          const std::vector<Ref<FontController>>& baseCost);
    void Choose(std::string_view action, const Action<>& choice);

    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _priceTheme;
    Ptr<Theme> _amountTheme;
    Ref<FontController> _bonusAmountText;
    Ref<FontController> _discountPercentText;
    Ref<FontController> _userGemsText;
    std::vector<Ref<FontController>> _platformGemsTextList;
    std::vector<Ref<FontController>> _platformCostTextList;
    std::vector<Ref<FontController>> _platformBaseCostTextList;
    std::vector<Ref<FontController>> _webstoreGemsTextList;
    std::vector<Ref<FontController>> _webstoreCostTextList;
    std::vector<Ref<FontController>> _webstoreBaseTextList;
    Ref<GameObject> _appleContainer;
    Ref<GameObject> _googleContainer;
    Ref<GameObject> _sandboxContainer;
    std::vector<Ref<GameObject>> _noSaleContainers;
    std::vector<Ref<GameObject>> _saleContainers;
    Ref<Dialog> _dialog;

    Ptr<StoreProduct> _product;
    Ptr<WebProduct> _webstoreProduct;
    Action<> _platformPurchase;
    Action<> _webstorePurchase;
    Action<> _cancelledPurchase;
};

} // namespace velmora
