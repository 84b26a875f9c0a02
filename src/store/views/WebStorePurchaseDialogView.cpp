/*
 * Fills a dialog that sets a product's platform offer beside its web store offer, and runs the one
 * action the player picks. Present hands the three actions to the view before it calls Configure,
 * which fills in the texts, theme and containers and tracks that the choice was shown. The buttons
 * then go through Choose, which tracks the pick, drops the stored actions, hides the dialog and
 * runs the picked one. GetGemsForProduct needs no dialog: it works from the product and the game's
 * config alone.
 */
#include "store/views/WebStorePurchaseDialogView.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/game/ItemIds.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "messages/store/BundlePackMessages.h"
#include "services/time/TimeUtils.h"
#include "store/BundleContent.h"
#include "store/StoreManager.h"
#include "store/StoreTicks.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// Which platform store takes the purchase, and so whose name the choice shows. On the desktop it is the sandbox
/// store; a phone's build names its own.
enum class PlatformStore { Sandbox, Google, Apple };
// Fixed at compile time, and compared in Configure with each of the three containers, so exactly
// one of them is switched on.
constexpr PlatformStore kPlatformStore = PlatformStore::Sandbox;

std::string Number(int number) {
    return LocalizationManager::Instance().GetStringForNumber(number);
}

/// A product on sale strikes its base product's price through; one that is not shows its own.
const StoreProduct& BaseOf(const StoreProduct& product, const Ptr<StoreProduct>& base) {
    // The result refers to one of the two arguments and owns nothing, so it must not outlive them.
    // Configure uses it within the same expression that creates the base pointer, which keeps that
    // pointer alive until ShowOffer returns.
    return product.Discount < 1 || !base ? product : *base;
}

/// One step of the choice, in the funnel of the platform store's purchases.
void TrackFunnel(const StoreProduct* product, std::string_view action) {
    // The number of purchases still pending goes out with the event. A null product is tracked
    // with an empty id.
    const auto pending = static_cast<int>(StoreManager::Instance().PendingPurchases().size());
    Tracker::Instance().AddClientEvent("iapFunnel", product ? product->ProductId : "", std::string(action), "", "",
                                       TimeUtils::Now(), "", "", "", "", GameState::Version(), StoreTicks::Now(),
                                       pending);
}

} // namespace

void WebStorePurchaseDialogView::Present(Ptr<StoreProduct> product, Ptr<WebProduct> webstoreProduct,
                                         Action<> platformPurchase, Action<> webstorePurchase,
                                         Action<> cancelledPurchase) {
    BasicDialogViewController<WebStorePurchaseDialogView>::Present(kDialogPath,
                                                                   [=](Ref<WebStorePurchaseDialogView> view) {
                                                                       view->_platformPurchase = platformPurchase;
                                                                       view->_webstorePurchase = webstorePurchase;
                                                                       view->_cancelledPurchase = cancelledPurchase;
                                                                       view->Configure(product, webstoreProduct);
                                                                   });
}

// Both products must be non-null, since they are dereferenced without a check. The scene fields
// may be missing from a template, and each is set through a helper that allows for that.
void WebStorePurchaseDialogView::Configure(Ptr<StoreProduct> product, Ptr<WebProduct> webstoreProduct) {
    _product = std::move(product);
    _webstoreProduct = std::move(webstoreProduct);
    // The theme follows what the web store offers: extra gems take the amount theme, anything else
    // the price theme.
    ApplyThemeIfNotNull(_themedObject, _webstoreProduct->HasBonusAmount() ? _amountTheme : _priceTheme);
    SetTextIfNotNull(_bonusAmountText,
                     Localize("PURCHASE_METHOD_DIALOG:BODY_MORE_VALUE", Number(WebProduct::kWebBonusPercentage)));
    SetTextIfNotNull(_discountPercentText,
                     Localize("PURCHASE_METHOD_DIALOG:BODY_EXTRA", Number(WebProduct::kWebDiscountPercentage)));
    SetTextIfNotNull(_userGemsText, Number(UserWallet().Gems()));
    ShowOffer(*_product, BaseOf(*_product, _product->BaseProduct()), _platformGemsTextList, _platformCostTextList,
              _platformBaseCostTextList);
    // The web product goes through the same steps as the platform's, but its base price comes from
    // its own discount and its own base product, so one offer can show a struck price while the
    // other does not.
    ShowOffer(*_webstoreProduct, BaseOf(*_webstoreProduct, _webstoreProduct->BaseProduct()), _webstoreGemsTextList,
              _webstoreCostTextList, _webstoreBaseTextList);
    SetActiveIfNotNull(_sandboxContainer, kPlatformStore == PlatformStore::Sandbox);
    SetActiveIfNotNull(_googleContainer, kPlatformStore == PlatformStore::Google);
    SetActiveIfNotNull(_appleContainer, kPlatformStore == PlatformStore::Apple);
    // These containers follow the platform product's discount alone: 0 shows the no-sale set, 20
    // the sale set. The web product's discount has no part in it.
    SetActiveIfNotNull(_noSaleContainers, _product->Discount < 1);
    SetActiveIfNotNull(_saleContainers, _product->Discount > 0);
    TrackFunnel(_product.Get(), "intercept_show");
}

void WebStorePurchaseDialogView::ShowOffer(const StoreProduct& product, const StoreProduct& baseProduct,
                                           const std::vector<Ref<FontController>>& gems,
                                           const std::vector<Ref<FontController>>& cost,
                                           const std::vector<Ref<FontController>>& baseCost) {
    SetTextIfNotNull(gems, Number(GetGemsForProduct(product)));
    SetTextIfNotNull(cost, product.PriceString());
    SetTextIfNotNull(baseCost, baseProduct.PriceString());
    // Struck through beside the same price, it would promise a sale that is not one.
    SetObjectActiveIfNotNull(baseCost, baseProduct.PriceString() != product.PriceString());
}

// A product that is no bundle states its own amount. A bundle's gems are added up from its pack in
// the config, and a pack that is missing or empty is logged and counts as 0 gems, so the dialog
// can still be shown.
int WebStorePurchaseDialogView::GetGemsForProduct(const StoreProduct& product) {
    if (!product.IsBundle()) {
        return product.Amount();
    }
    Ptr<BundlePackMessage> pack = App::Config().GetBundlePack(product.ProductId);
    // The product's own id is tried first; a bundle without a pack under that id, such as a sale
    // variant, falls back to its base product's pack.
    if (!pack && !product.BaseProductId.empty()) {
        pack = App::Config().GetBundlePack(product.BaseProductId);
    }
    if (!pack) {
        Log::Error(Concat("WebStorePurchaseDialogView: Could not find BundlePackMessage for productId ",
                          product.ProductId, " or baseProductId ", product.BaseProductId));
        return 0;
    }
    if (pack->content.empty()) {
        Log::Error(Concat("WebStorePurchaseDialogView: BundlePackMessage for productId ", product.ProductId,
                          " has no content"));
        return 0;
    }
    int gems = 0;
    // Gems may stand on several lines, and other items are passed over: lines of 500 gems, 3 of
    // another item and 100 gems give 600.
    for (const Ptr<BundlePackContentMessage>& line : pack->content) {
        if (line->itemId == ItemIds::GemItemId) {
            gems += Quantity(*line);
        }
    }
    return gems;
}

void WebStorePurchaseDialogView::OnPlatformPurchaseButtonPressed() {
    Choose("intercept_platform", _platformPurchase);
}

void WebStorePurchaseDialogView::OnWebstorePurchaseButtonPressed() {
    Choose("intercept_webstore", _webstorePurchase);
}

void WebStorePurchaseDialogView::OnCloseButtonPressed() {
    Choose("intercept_close", _cancelledPurchase);
}

// The three buttons and the back key all end here. The argument refers to one of the view's own
// action members, which matters for the order of the steps below.
void WebStorePurchaseDialogView::Choose(std::string_view action, const Action<>& choice) {
    TrackFunnel(_product.Get(), action);
    // Dropped first: a choice is made once, and the back key must not make another.
    const Action<> chosen = choice;
    // Clearing these also empties what the parameter refers to, so only the copy taken above can
    // still be run. A later press finds an empty action and runs nothing.
    _platformPurchase = _webstorePurchase = _cancelledPurchase = {};
    // The linked dialog is preferred; without one, the view role on this same object is hidden.
    // With neither, the chosen action still runs.
    if (const Ref<ViewRole> dialog = _dialog ? Ref<ViewRole>(_dialog) : GetComponent<ViewRole>()) {
        dialog->Hide();
    }
    // Run last, when the dialog has been told to hide and the view no longer holds any action, so
    // whatever the action opens does not compete with this choice.
    chosen.InvokeIfSet();
}

DESCRIBE(WebStorePurchaseDialogView) {
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_priceTheme);
    OPTIONAL_FIELD(_amountTheme);
    OPTIONAL_FIELD(_bonusAmountText);
    OPTIONAL_FIELD(_discountPercentText);
    OPTIONAL_FIELD(_userGemsText);
    OPTIONAL_FIELD(_platformGemsTextList);
    OPTIONAL_FIELD(_platformCostTextList);
    OPTIONAL_FIELD(_platformBaseCostTextList);
    OPTIONAL_FIELD(_webstoreGemsTextList);
    OPTIONAL_FIELD(_webstoreCostTextList);
    OPTIONAL_FIELD(_webstoreBaseTextList);
    OPTIONAL_FIELD(_appleContainer);
    OPTIONAL_FIELD(_googleContainer);
    OPTIONAL_FIELD(_sandboxContainer);
    OPTIONAL_FIELD(_noSaleContainers);
    OPTIONAL_FIELD(_saleContainers);
    OPTIONAL_FIELD(_dialog);
    HANDLER(OnPlatformPurchaseButtonPressed);
    HANDLER(OnWebstorePurchaseButtonPressed);
    HANDLER(OnCloseButtonPressed);
}

} // namespace velmora
