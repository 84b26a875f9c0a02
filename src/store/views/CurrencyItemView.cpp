/*
 * Shows one currency package as a cell of the shop, sells it, and holds the handling of purchase
 * results that the bundle pack cell uses too. Configure fills the pictures and amounts, then the
 * platform and web prices, each only where the template and the package have them. A tap on buy
 * goes to the platform store unless the web flow intercepts it with a choice dialog; the web
 * button goes to the web directly. The result functions first take down the processing screen,
 * then tell the player where needed, and report to the shop, which may be null.
 */
#include "store/views/CurrencyItemView.h"

#include "app/backend/WebstoreClient.h"
#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/templates/Template.h"
#include "services/audio/AudioController.h"
#include "store/CurrencyShopViewController.h"
#include "store/FavorPackage.h"
#include "store/views/WebStorePurchaseDialogView.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/dialogs/ProcessingViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/images/NGEAssetRegistry.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr const char* kGemsPurchasedDialog = "app/Dialogs/GemsPurchasedDialog";
constexpr const char* kPurchasedSound = "sound/sfx/sfx_item_purchased/sfx_item_purchased.wav";
constexpr float kPurchasedSoundVolume = 0.75f;
/// In frames.
constexpr float kPurchasedSoundPeriod = 10;

std::string Number(int number) {
    return LocalizationManager::Instance().GetStringForNumber(number);
}

/// A price struck through beside the same price would read as a sale that is not one, so it is left out.
void ShowNonSalePrice(const std::vector<Ref<FontController>>& labels, const std::string& nonSalePrice,
                      const std::string& price) {
    SetTextIfNotNull(labels, nonSalePrice);
    // Compares the finished texts, not amounts: "9.99" beside "4.99" is shown, "4.99" beside
    // "4.99" is hidden. Callers use this by passing the same price twice when there is no sale.
    SetObjectActiveIfNotNull(labels, nonSalePrice != price);
}

bool WebStoreIntercepts() {
    // Intercept is the one flow that puts the choice dialog in front of a platform purchase.
    return WebstoreClient::Instance().PurchaseFlow() == WebstoreClient::StorePurchaseFlow::Intercept;
}

} // namespace

Ref<CurrencyItemView> CurrencyItemView::Create(Ptr<FavorPackage> item, Ptr<CurrencyShopViewController> controller) {
    // Returns null when the template gives no object, so the caller has to test the result before
    // placing the cell.
    const Ref<GameObject> root = Instantiate(Assets::Load<Template>(kTemplatePath));
    if (!root) {
        return nullptr;
    }
    NGEImageReplacer::AttachIfEnabled(root);
    const Ref<CurrencyItemView> view = root->GetComponent<CurrencyItemView>();
    view->Configure(std::move(item), std::move(controller));
    return view;
}

// Needs a non-null package, since its fields are read without a test. Both the older single
// widgets and the newer lists are filled, so a template may carry either set.
void CurrencyItemView::Configure(Ptr<FavorPackage> item, Ptr<CurrencyShopViewController> controller) {
    _item = std::move(item);
    _controller = std::move(controller);
    LoadSprite(_deprecated_itemImage, _item->Image());
    for (const Ref<Image>& image : _itemImage) {
        LoadSprite(image, _item->Image());
    }
    const std::string amount = Number(_item->RewardAmount());
    SetTextIfNotNull(_deprecated_currencyAmountText, amount);
    SetTextIfNotNull(_currencyAmountText, amount);
    // The web amount may differ from the platform's, so it has its own label. The web product is
    // read only when web purchase is supported; otherwise the label is emptied.
    SetTextIfNotNull(_webCurrencyAmountText, _item->SupportsWebPurchase() ? Number(_item->webProduct()->Amount()) : "");
    SetTextIfNotNull(_deprecated_currentPriceText, _item->PriceString());
    // The old sale tag and old struck-through price are switched off for every package; discounts
    // appear in the platform and web price fields instead.
    SetActiveIfNotNull(_saleTagObject, false);
    SetObjectActiveIfNotNull(_deprecated_nonSalePriceText, false);
    ShowPlatformPrices();
    ShowWebPrices();
    // A package has a single banner type, so at most one of these two tags shows, and neither does
    // for other types.
    SetActiveIfNotNull(_mostPopularTagObject, _item->BannerType() == StoreProductBannerType::MostPopular);
    SetActiveIfNotNull(_bestValueTagObject, _item->BannerType() == StoreProductBannerType::BestValue);
}

void CurrencyItemView::ShowPlatformPrices() {
    // Without a store product there is no platform price, and the fields keep what the template
    // holds.
    if (!_platformPriceFields.IsSet() || !_item->storeProduct()) {
        return;
    }
    SetTextIfNotNull(_platformPriceFields.currentPriceText, _item->PriceString());
    // Without a discount, or without a base package, the package stands in for its own base. The
    // two prices are then equal and ShowNonSalePrice hides the old one.
    const Ptr<FavorPackage> base = _item->Discount() > 0 ? _item->BaseFavorPackage() : nullptr;
    ShowNonSalePrice(_platformPriceFields.nonSalePriceText, (base ? base : _item)->PriceString(), _item->PriceString());
}

void CurrencyItemView::ShowWebPrices() {
    // This test must come first, as the web product is used below without a check of its own.
    if (!_webPriceFields.IsSet() || !_item->SupportsWebPurchase()) {
        return;
    }
    const Ptr<WebProduct>& web = _item->webProduct();
    SetTextIfNotNull(_webPriceFields.currentPriceText, web->PriceString());
    // The old price comes from the web product's own base, so the web sale is measured against the
    // web price and not the platform's.
    const Ptr<StoreProduct> base = _item->Discount() >= 1 ? web->BaseProduct() : nullptr;
    ShowNonSalePrice(_webPriceFields.nonSalePriceText, (base ? base : web)->PriceString(), web->PriceString());
}

void CurrencyItemView::OnBuyButtonPressed() {
    if (!_item) {
        return;
    }
    // Both conditions are needed: the flow must intercept, and this package must have something to
    // buy on the web. Otherwise the platform purchase starts at once.
    if (_item->SupportsWebPurchase() && WebStoreIntercepts()) {
        // The cell may be gone by the time the player chooses, so both purchase callbacks test it
        // first. Cancelling involves only the shop, and passes false because no web purchase was
        // begun.
        const Ref<CurrencyItemView> self = this;
        const Ptr<CurrencyShopViewController> shop = _controller;
        WebStorePurchaseDialogView::Present(
            _item->storeProduct(), _item->webProduct(),
            [self] {
                if (self)
                    self->Purchase(false);
            },
            [self] {
                if (self)
                    self->Purchase(true);
            },
            [shop] { CurrencyPurchaseOutcome::Cancelled(shop, false); });
        return;
    }
    Purchase(false);
}

void CurrencyItemView::OnWebstoreButtonPressed() {
    // Skips the choice dialog whatever the purchase flow, since the button already states the
    // choice. Without a web product the press does nothing.
    if (_item && _item->SupportsWebPurchase()) {
        Purchase(true);
    }
}

// Passes the purchase on with callbacks that hold the shop and not the cell, so a late result does
// not depend on the cell. The web flag travels into the cancel callback, where it decides whether
// the player is asked to check the purchase.
void CurrencyItemView::Purchase(bool web) {
    const Ptr<CurrencyShopViewController> shop = _controller;
    _item->Purchase(
        web, [shop](std::string message) { CurrencyPurchaseOutcome::GemsPurchased(shop, message); },
        [shop](std::string) { CurrencyPurchaseOutcome::Failed(shop); },
        [shop, web] { CurrencyPurchaseOutcome::Cancelled(shop, web); });
}

void CurrencyPurchaseOutcome::GemsPurchased(const Ptr<CurrencyShopViewController>& shop, const std::string& message) {
    ProcessingViewController::Dismiss();
    // Serves as both the positive and the negative answer, so the shop is told of the success
    // whichever way the player answers the dialog.
    const auto done = [shop] {
        if (shop) {
            shop->OnPurchaseSuccess();
        }
    };
    MessageViewController::Present(
        {.message = message, .prefabName = kGemsPurchasedDialog, .confirmPositive = done, .confirmNegative = done});
    AudioController::Instance().PlaySFX(kPurchasedSound, kPurchasedSoundVolume, 0, kPurchasedSoundPeriod);
}

// The shop hears of the error only when the player confirms the message, so whatever it does next
// does not happen behind an unread dialog. The store's own error text is not passed in; the
// callers drop it.
void CurrencyPurchaseOutcome::Failed(const Ptr<CurrencyShopViewController>& shop) {
    ProcessingViewController::Dismiss();
    MessageViewController::Present({.header = Localize("DIALOG:HEADER_FAILURE"),
                                    .message = Localize("CURRENCY_PURCHASED:FAILED"),
                                    .confirmPositive = [shop] {
                                        if (shop) {
                                            shop->OnPurchaseError();
                                        }
                                    }});
}

// Reports a cancelled purchase in one of two ways. For the platform store the shop is told at
// once; for the web a notice comes first, and the shop is told when the player confirms it.
void CurrencyPurchaseOutcome::Cancelled(const Ptr<CurrencyShopViewController>& shop, bool web) {
    ProcessingViewController::Dismiss();
    const auto cancel = [shop] {
        if (shop) {
            shop->OnPurchaseCancel();
        }
    };
    if (!web) {
        return cancel();
    }
    MessageViewController::Present({.header = Localize("WEBSHOP:PURCHASE_CHECK:HEADER"),
                                    .message = Localize("WEBSHOP:PURCHASE_CHECK:MESSAGE"),
                                    .positiveButtonText = Localize("WEBSHOP:PURCHASE_CHECK:BUTTON_OK"),
                                    .confirmPositive = cancel});
}

DESCRIBE(CurrencyItemView) {
    OPTIONAL_FIELD(_itemImage);
    OPTIONAL_FIELD(_deprecated_itemImage);
    OPTIONAL_FIELD(_currencyAmountText);
    OPTIONAL_FIELD(_webCurrencyAmountText);
    OPTIONAL_FIELD(_deprecated_currencyAmountText);
    // The members of the two price structs are registered under flat names. Those strings are
    // independent of the C++ member names, so renaming a member must leave its string as it is for
    // templates that use it.
    NAMED_FIELD("_platformCurrentPriceText", _platformPriceFields.currentPriceText);
    NAMED_FIELD("_platformNonSalePriceText", _platformPriceFields.nonSalePriceText);
    NAMED_FIELD("_webCurrentPriceText", _webPriceFields.currentPriceText);
    NAMED_FIELD("_webNonSalePriceText", _webPriceFields.nonSalePriceText);
    OPTIONAL_FIELD(_deprecated_currentPriceText);
    OPTIONAL_FIELD(_deprecated_nonSalePriceText);
    OPTIONAL_FIELD(_saleTagObject);
    OPTIONAL_FIELD(_saleTagText);
    OPTIONAL_FIELD(_mostPopularTagObject);
    OPTIONAL_FIELD(_bestValueTagObject);
    HANDLER(OnBuyButtonPressed);
    HANDLER(OnWebstoreButtonPressed);
}

} // namespace velmora
