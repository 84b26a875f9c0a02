/*
 * Builds and runs the shop cell of one bundle pack: its prices, buttons, contents and the purchase
 * behind either button. Create picks the template and hands over to Configure, which merges the
 * price fields before ShowPrices reads them. The web purchase flow decides which buttons stand on
 * the cell, and the press handlers ask for it again before they buy. A press first settles a
 * pending purchase; otherwise it reaches Purchase, the web store dialog or OnError. The purchase
 * callbacks hold the shop controller themselves, so a success is reported even when the cell is
 * gone by then.
 */
#include "app/App.h"
#include "app/backend/WebstoreClient.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "app/themes/ThemeHelpers.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "game/levels/PuzzleItems.h"
#include "messages/events/RewardMessages.h"
#include "messages/store/BundlePackMessages.h"
#include "rewards/RewardListView.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "services/time/TimeUtils.h"
#include "store/BundleContent.h"
#include "store/BundlePackStoreProduct.h"
#include "store/CurrencyShopViewController.h"
#include "store/StoreManagerCombined.h"
#include "store/bundles/BundlePackManager.h"
#include "store/shop/SmartShopCells.h"
#include "store/views/BundlePackPurchasedViewController.h"
#include "store/views/WebStorePurchaseDialogView.h"
#include "ui/dialogs/ProcessingViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Joined to the end of kTemplatePath, so the second template has to lie beside the first under the
// same name with this suffix.
constexpr const char* kArcticSuffix = "_Arctic";
constexpr const char* kPurchasedSound = "sound/sfx/sfx_item_purchased/sfx_item_purchased.wav";
constexpr float kPurchasedSoundVolume = 0.75f;

using Flow = WebstoreClient::StorePurchaseFlow;

// Asked afresh on each call and not kept in the view, so a press is judged by the flow of that
// moment, which may differ from the one the buttons were laid out for.
Flow PurchaseFlow() {
    return WebstoreClient::Instance().PurchaseFlow();
}

/// The older single fields join their lists, so that a template may use either.
template <class T>
void Append(std::vector<Ref<T>>& list, const Ref<T>& single) {
    // A null single is skipped, and one already listed is not added again, so configuring the same
    // view twice leaves the lists as they were.
    if (single && std::ranges::find(list, single) == list.end()) {
        list.push_back(single);
    }
}

/// Of the infinite boosts, the shortest one's time, where an item of no time takes the next item's.
int ShortestDuration(const RewardList& items) {
    int shortest = 0;
    for (const Ptr<RewardItemMessage>& reward : items) {
        const Ptr<PuzzleItemMessage> item = FindPuzzleItem(reward->id);
        const int duration = item ? item->bonusAmount : 0;
        // Durations of 0, 3600, 1800 and 0 go 0, 3600, 1800, 1800: a zero is replaced by whatever
        // follows it, while a later zero cannot displace a time already found. The result is 0 for
        // an empty list or when no item has a time.
        if (shortest == 0 || (duration > 0 && duration < shortest)) {
            shortest = duration;
        }
    }
    return shortest;
}

/// The gems of the pack's gem line, the last when it has several; none without one.
int GemsIn(const BundlePackMessage& pack) {
    int gems = 0;
    for (const Ptr<BundlePackContentMessage>& line : pack.content) {
        const Ptr<PuzzleItemMessage> item = FindPuzzleItem(line->itemId);
        if (item && item->bonusType == BonusType::Gems) {
            // Assigned, not added: gem lines of 100 and 250 give 250.
            gems = Quantity(*line);
        }
    }
    return gems;
}

} // namespace

// Returns the cell even when it lacks the view component, in which case it stays unconfigured, and
// null when no cell came of the template; the caller has to test the result.
Ref<GameObject> SmartCurrencyBundlePackView::Create(const Ref<GameObject>& parent,
                                                    Ptr<BundlePackStoreProduct> bundlePack,
                                                    Ptr<CurrencyShopViewController> controller) {
    const std::string path =
        UserAccount().IsNewPuzzleEngineAndEconomy() ? Concat(kTemplatePath, kArcticSuffix) : std::string(kTemplatePath);
    const Ref<GameObject> cell = PrefabLoader::InstantiateOnObject(parent, path);
    if (const Ref<SmartCurrencyBundlePackView> view = GetComponentIfNotNull<SmartCurrencyBundlePackView>(cell)) {
        view->Configure(std::move(bundlePack), std::move(controller));
    }
    return cell;
}

void SmartCurrencyBundlePackView::Configure(Ptr<BundlePackStoreProduct> bundlePack,
                                            Ptr<CurrencyShopViewController> controller) {
    // At scale zero the cell cannot be seen until something scales it up; the shop fires each
    // cell's Enter trigger after a delay of its own.
    GetTransform()->SetLocalScale(Vec3(0));
    _bundlePack = std::move(bundlePack);
    _controller = std::move(controller);
    ConfigureIfNotNull(GetComponent<WebstorePurchaseFlowThemeHelper>(), _bundlePack->SupportsWebPurchase());
    const Ptr<BundlePackMessage> pack = _bundlePack->GetBundlePackMessage();
    // The order of the tests matters: a pack that is both web store exclusive and standard gets
    // the exclusive theme.
    ApplyThemeIfNotNull(_themedObject, IsWebstoreExclusive(pack) ? _webstoreExclusiveTheme
                                       : IsStandardPack(pack)    ? _standardPackTheme
                                                                 : _regularPackTheme);
    // From here on the lists alone are read, so the single fields must join them before
    // ShowPrices. The web store's prices have no single fields to merge.
    Append(_platformPrices.normalContainers, _normalPriceContainer);
    Append(_platformPrices.normalTexts, _priceText);
    Append(_platformPrices.oldContainers, _strikethroughOldPriceContainer);
    Append(_platformPrices.oldTexts, _strikethroughOldPriceText);
    Append(_platformPrices.newContainers, _strikethroughNewPriceContainer);
    Append(_platformPrices.newTexts, _strikethroughNewPriceText);
    ShowPrices();
    ShowButtons();
    SetTextIfNotNull(_titleText, _bundlePack->Title());
    LoadSprite(_packIcon, _bundlePack->Image());
    SetActiveIfNotNull(_mostPopularTag, _bundlePack->BannerType() == StoreProductBannerType::MostPopular);
    SetActiveIfNotNull(_bestValueTag, _bundlePack->BannerType() == StoreProductBannerType::BestValue);
    SetActiveIfNotNull(_discountTag, _bundlePack->DisplayedDiscount() > 0);
    ShowContent();
}

// Fills one set of price labels, the platform's or the web store's. The plain price and the pair
// of old and new price exclude each other; labels of the hidden form keep their former text.
void SmartCurrencyBundlePackView::PriceLists::Show(bool discounted, const std::string& price,
                                                   const std::string& oldPrice) const {
    SetActiveIfNotNull(normalContainers, !discounted);
    SetActiveIfNotNull(oldContainers, discounted);
    SetActiveIfNotNull(newContainers, discounted);
    if (!discounted) {
        SetTextIfNotNull(normalTexts, price);
        return;
    }
    SetTextIfNotNull(oldTexts, oldPrice);
    SetTextIfNotNull(newTexts, price);
}

void SmartCurrencyBundlePackView::ShowPrices() {
    const int discount = _bundlePack->DisplayedDiscount();
    // The platform's discount decides the form of both sets, so the web store's price is struck
    // through exactly when the platform's is.
    const bool discounted = discount >= 1;
    _platformPrices.Show(discounted, _bundlePack->PriceString(), _bundlePack->OriginalPriceString());
    if (discounted) {
        SetTextIfNotNull(_discountText, Localize("BUNDLE:PERCENT_OFF", discount));
    }
    if (_bundlePack->SupportsWebPurchase()) {
        // SupportsWebPurchase is the only guard before the web product is dereferenced, so it may
        // hold only for a pack that has one. A web product without a base shows an empty old
        // price.
        const Ptr<WebProduct>& web = _bundlePack->webProduct();
        const Ptr<StoreProduct> base = web->BaseProduct();
        _webstorePrices.Show(discounted, web->PriceString(), base ? base->PriceString() : "");
    }
}

bool SmartCurrencyBundlePackView::ShowsWebButton() const {
    return _bundlePack->SupportsWebPurchase() && PurchaseFlow() == Flow::TwoButtons;
}

// Without the web button this is true whatever the pack, so a cell has at least one of its two
// buttons.
bool SmartCurrencyBundlePackView::ShowsPlatformButton() const {
    // A pack that only the web store sells has no platform button beside the web store's.
    return !ShowsWebButton() || !_bundlePack->storeProduct()->IsWebstoreExclusive();
}

void SmartCurrencyBundlePackView::ShowButtons() {
    SetActiveIfNotNull(_webstoreBuyButton, ShowsWebButton());
    SetActiveIfNotNull(_buyButton, ShowsPlatformButton());
}

// Names the web store's gems where they differ from the platform's. They are compared only while
// both buttons stand side by side; otherwise the platform's count is used for both and the
// container hides. With 500 on the platform and 600 on the web, the container shows 600; with 500
// on both it is hidden.
void SmartCurrencyBundlePackView::ShowWebGems(int platformGems) {
    const Ptr<BundlePackMessage> web =
        ShowsWebButton() && ShowsPlatformButton() ? _bundlePack->GetWebBundlePackMessage() : nullptr;
    const int webGems = web ? GemsIn(*web) : platformGems;
    SetActiveIfNotNull(_webstoreGemContainer, webGems != platformGems);
    SetTextIfNotNull(_webstoreGemText, LocalizationManager::Instance().GetStringForNumber(webGems));
}

// Sorts the pack's lines into energy, boosts and infinite boosts, then fills the matching parts of
// the cell. A pack without a message gives no lines and no gems, so the energy and boost
// containers hide.
void SmartCurrencyBundlePackView::ShowContent() {
    const Ptr<BundlePackMessage> pack = _bundlePack->GetBundlePackMessage();
    Ptr<PuzzleItemMessage> energy;
    RewardList boosts;
    RewardList infiniteBoosts;
    // The conditional yields a vector of its own, a copy of the content or an empty one, which the
    // loop keeps alive until it ends.
    for (const Ptr<BundlePackContentMessage>& line :
         pack ? pack->content : std::vector<Ptr<BundlePackContentMessage>>{}) {
        const Ptr<PuzzleItemMessage> item = FindPuzzleItem(line->itemId);
        // A line whose item is not found is left out of the cell without a word.
        if (!item) {
            continue;
        }
        switch (item->bonusType) {
        case BonusType::Gems: break; // counted by GemsIn
        // One energy item is shown: with several such lines, the last replaces those before it.
        case BonusType::InfiniteEnergy: energy = item; break;
        // A template without a container for infinite boosts shows them among the ordinary boosts,
        // so they are not lost.
        case BonusType::InfiniteBoost:
            (_infiniteBoostContainer ? infiniteBoosts : boosts)
                .push_back(New<RewardItemMessage>(line->itemId, line->quantity));
            break;
        default: boosts.push_back(New<RewardItemMessage>(line->itemId, line->quantity)); break;
        }
    }
    const int gems = pack ? GemsIn(*pack) : 0;
    SetTextIfNotNull(_gemText, LocalizationManager::Instance().GetStringForNumber(gems));
    ShowWebGems(gems);
    SetActiveIfNotNull(_energyContainer, energy != nullptr);
    if (energy) {
        SetTextIfNotNull(_energyText, TimeUtils::FormatInShortHours(energy->bonusAmount / TimeUtils::Hour));
    }
    SetActiveIfNotNull(_boostContainer, !boosts.empty());
    if (_boostRewardList) {
        _boostRewardList->Config(boosts);
    }
    SetActiveIfNotNull(_infiniteBoostContainer, !infiniteBoosts.empty());
    if (_infiniteBoostRewardList) {
        const RewardTimeFormatter format = [](int seconds) { return TimeUtils::FormatShortTimeString(seconds); };
        // One caption stands for all the infinite boosts, so it names the shortest time: with
        // boosts of 3600 and 1800 seconds it promises 1800, which holds for both.
        _infiniteBoostRewardList->Config(infiniteBoosts, format, true, "", EventRewardBoxType::None, true,
                                         Localize("BUNDLE:UNLIMITED_FOR", format(ShortestDuration(infiniteBoosts))));
    }
}

// Returns true when an earlier bundle purchase is still pending, which turns the press into a
// check of that purchase and starts no new one. The callback holds the shop and not the cell,
// since presenting the items again may replace the cells.
bool SmartCurrencyBundlePackView::FinishPendingPurchase() {
    if (!App::Store().HasPendingBundlePurchase()) {
        return false;
    }
    const Ptr<CurrencyShopViewController> shop = _controller;
    AppController::CheckPendingPurchases([shop] {
        if (shop) {
            shop->PresentCurrencyItems();
        }
    });
    return true;
}

// Offers the web store first only in the intercept flow, for a pack that supports it and is
// neither standard nor web store exclusive. Every other pack goes straight to the platform.
void SmartCurrencyBundlePackView::OnBuyButtonPressed() {
    if (!_bundlePack || FinishPendingPurchase()) {
        return;
    }
    const Ptr<BundlePackMessage> pack = _bundlePack->GetBundlePackMessage();
    if (!_bundlePack->SupportsWebPurchase() || PurchaseFlow() != Flow::Intercept || IsStandardPack(pack) ||
        IsWebstoreExclusive(pack)) {
        // The platform cannot sell this product, so the press ends as a failure before the
        // processing dialog opens.
        if (_bundlePack->storeProduct()->IsWebstoreExclusive()) {
            return OnError();
        }
        return PurchaseOnPlatform();
    }
    const Ref<SmartCurrencyBundlePackView> self = this;
    const Ptr<CurrencyShopViewController> shop = _controller;
    // The dialog has three ways out: buy on the platform, buy on the web, or cancel. The first two
    // need the cell and do nothing once it is gone; the third needs just the shop.
    WebStorePurchaseDialogView::Present(
        _bundlePack->storeProduct(), _bundlePack->webProduct(),
        [self] {
            if (self) {
                self->PurchaseOnPlatform();
            }
        },
        [self] {
            if (self) {
                self->Purchase(true);
            }
        },
        [shop] { CurrencyPurchaseOutcome::Cancelled(shop, false); });
}

// The web purchase is refused without web support or without a flow. In the intercept flow it is
// also refused for a pack that the platform sells, because that one has to pass through the dialog
// of OnBuyButtonPressed; an exclusive pack may go ahead.
void SmartCurrencyBundlePackView::OnWebstoreBuyButtonPressed() {
    if (!_bundlePack || FinishPendingPurchase()) {
        return;
    }
    const Flow flow = PurchaseFlow();
    if (!_bundlePack->SupportsWebPurchase() || flow == Flow::None ||
        (flow == Flow::Intercept && !_bundlePack->storeProduct()->IsWebstoreExclusive())) {
        return OnError();
    }
    Purchase(true);
}

void SmartCurrencyBundlePackView::PurchaseOnPlatform() {
    // Must come before the purchase: were the store to answer at once, the success callback would
    // dismiss a dialog not yet presented.
    ProcessingViewController::Present();
    Purchase(false);
}

// Shared by both channels; `web` chooses the one asked for, while the callback's `isWeb` tells
// which one the purchase went through.
void SmartCurrencyBundlePackView::Purchase(bool web) {
    const Ref<SmartCurrencyBundlePackView> self = this;
    const Ptr<CurrencyShopViewController> shop = _controller;
    // The success callback uses this copy and the shop instead of the view, so the sound and the
    // thanks do not depend on the cell still being there.
    const Ptr<BundlePackStoreProduct> bundlePack = _bundlePack;
    _bundlePack->Purchase(
        web,
        [shop, bundlePack](bool isWeb) {
            ProcessingViewController::Dismiss();
            // A web purchase is looked up by the web product's id, any other by the pack's own.
            const std::string productId =
                isWeb && bundlePack->webProduct() ? bundlePack->webProduct()->ProductId : bundlePack->ProductId();
            Ptr<BundlePackMessage> pack = App::Config().GetBundlePack(productId);
            // An id without a pack of its own falls back to the base product's pack, provided the
            // product names a base.
            if (!pack && !bundlePack->BaseProductId().empty()) {
                pack = App::Config().GetBundlePack(bundlePack->BaseProductId());
            }
            // Goes to the thank-you dialog when there is a pack, and runs right here when there is
            // none.
            const auto done = [shop] {
                if (shop) {
                    shop->OnPurchaseSuccess();
                }
            };
            // Without the pack there is nothing to thank for, but the shop must still hear of the purchase.
            pack ? New<BundlePackPurchasedViewController>(pack, done, false)->Present() : done();
            if (shop) {
                shop->HideParticles();
            }
            AudioController::Instance().PlaySFX(kPurchasedSound, kPurchasedSoundVolume);
        },
        [self](std::string) {
            // A failure is reported through the cell, so it is dropped when the cell is gone; a
            // cancellation goes to the shop directly.
            if (self) {
                self->OnError();
            }
        },
        [shop] { CurrencyPurchaseOutcome::Cancelled(shop, false); });
}

void SmartCurrencyBundlePackView::OnError() {
    CurrencyPurchaseOutcome::Failed(_controller);
}

// No field here is required, so a template may lack any of them, and code that uses one must go
// through an IfNotNull helper or test it first.
DESCRIBE(SmartCurrencyBundlePackView) {
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_regularPackTheme);
    OPTIONAL_FIELD(_webstoreExclusiveTheme);
    OPTIONAL_FIELD(_standardPackTheme);
    OPTIONAL_FIELD(_titleText);
    OPTIONAL_FIELD(_packIcon);
    OPTIONAL_FIELD(_mostPopularTag);
    OPTIONAL_FIELD(_bestValueTag);
    OPTIONAL_FIELD(_discountTag);
    OPTIONAL_FIELD(_discountText);
    OPTIONAL_FIELD(_gemText);
    OPTIONAL_FIELD(_energyContainer);
    OPTIONAL_FIELD(_energyText);
    OPTIONAL_FIELD(_boostContainer);
    OPTIONAL_FIELD(_boostRewardList);
    OPTIONAL_FIELD(_infiniteBoostContainer);
    OPTIONAL_FIELD(_infiniteBoostRewardList);
    // These lists are members of the PriceLists structs, so each name is written out by hand.
    // Platform and web store lists pair up by kind; binding one to the wrong member would put a
    // price in the other store's label.
    NAMED_FIELD("_normalPriceContainerList", _platformPrices.normalContainers);
    NAMED_FIELD("_priceTextList", _platformPrices.normalTexts);
    NAMED_FIELD("_strikethroughOldPriceContainerList", _platformPrices.oldContainers);
    NAMED_FIELD("_strikethroughOldPriceTextList", _platformPrices.oldTexts);
    NAMED_FIELD("_strikethroughNewPriceContainerList", _platformPrices.newContainers);
    NAMED_FIELD("_strikethroughNewPriceTextList", _platformPrices.newTexts);
    NAMED_FIELD("_webstoreNormalPriceContainerList", _webstorePrices.normalContainers);
    NAMED_FIELD("_webstorePriceTextList", _webstorePrices.normalTexts);
    NAMED_FIELD("_webstoreStrikethroughOldPriceContainerList", _webstorePrices.oldContainers);
    NAMED_FIELD("_webstoreStrikethroughOldPriceTextList", _webstorePrices.oldTexts);
    NAMED_FIELD("_webstoreStrikethroughNewPriceContainerList", _webstorePrices.newContainers);
    NAMED_FIELD("_webstoreStrikethroughNewPriceTextList", _webstorePrices.newTexts);
    // Single counterparts of the platform lists above, which Configure merges into them.
    OPTIONAL_FIELD(_normalPriceContainer);
    OPTIONAL_FIELD(_priceText);
    OPTIONAL_FIELD(_strikethroughOldPriceContainer);
    OPTIONAL_FIELD(_strikethroughOldPriceText);
    OPTIONAL_FIELD(_strikethroughNewPriceContainer);
    OPTIONAL_FIELD(_strikethroughNewPriceText);
    OPTIONAL_FIELD(_buyButton);
    OPTIONAL_FIELD(_webstoreBuyButton);
    OPTIONAL_FIELD(_webstoreGemContainer);
    OPTIONAL_FIELD(_webstoreGemText);
    HANDLER(OnBuyButtonPressed);
    HANDLER(OnWebstoreBuyButtonPressed);
}

} // namespace velmora
