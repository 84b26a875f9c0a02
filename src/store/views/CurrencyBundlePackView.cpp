/*
 * Shows the current bundle pack as a cell of the currency shop and sells it. Create builds the
 * cell from its template and configures it, taking prices from the store product it is given and
 * the name and contents from the bundle pack manager. A tap on buy settles a pending purchase
 * first, then goes straight to the platform store, or lets the player choose between it and the
 * web when the pack has a web product. Results go to the shop through CurrencyPurchaseOutcome or
 * the thanks dialog, so the shop learns how each attempt ended.
 */
#include "store/views/CurrencyBundlePackView.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/templates/Template.h"
#include "game/levels/PuzzleItems.h"
#include "messages/store/BundlePackMessages.h"
#include "store/BundleContent.h"
#include "store/BundlePackStoreProduct.h"
#include "store/CurrencyShopViewController.h"
#include "store/StoreManagerCombined.h"
#include "store/bundles/BundlePackManager.h"
#include "store/views/BundleContentText.h"
#include "store/views/BundlePackPurchasedViewController.h"
#include "store/views/CurrencyItemView.h"
#include "store/views/WebStorePurchaseDialogView.h"
#include "ui/dialogs/ProcessingViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/images/NGEAssetRegistry.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

Ref<CurrencyBundlePackView> CurrencyBundlePackView::Create(Ptr<BundlePackStoreProduct> bundlePack,
                                                           Ptr<CurrencyShopViewController> controller) {
    // If the template yields no object the caller gets null, and must be ready for a shop without
    // this cell.
    const Ref<GameObject> root = Instantiate(Assets::Load<Template>(kTemplatePath));
    if (!root) {
        return nullptr;
    }
    NGEImageReplacer::AttachIfEnabled(root);
    const Ref<CurrencyBundlePackView> view = root->GetComponent<CurrencyBundlePackView>();
    view->Configure(std::move(bundlePack), std::move(controller));
    return view;
}

// Needs a non-null product, which it reads at once. The shop may be null, and later callbacks test
// for that.
void CurrencyBundlePackView::Configure(Ptr<BundlePackStoreProduct> bundlePack,
                                       Ptr<CurrencyShopViewController> controller) {
    _bundlePack = std::move(bundlePack);
    _controller = std::move(controller);
    SetTextIfNotNull(_currentPriceText, _bundlePack->PriceString());
    SetTextIfNotNull(_nonSalePriceText, _bundlePack->OriginalPriceString());
    SetTextIfNotNull(_discountPercentText, Localize("BUNDLE:PERCENT_OFF", _bundlePack->DisplayedDiscount()));
    // The pack is fetched once and kept, so the contents shown and the later thanks dialog
    // describe the same pack. If none is on offer, the prices still show while title and contents
    // keep the template's texts.
    _pack = BundlePackManager::Instance().GetCurrentBundlePack();
    if (_pack) {
        SetTextIfNotNull(_titleText, Localize(_pack->nameKey));
        ShowContent();
    }
}

void CurrencyBundlePackView::ShowContent() {
    for (const Ptr<BundlePackContentMessage>& line : _pack->content) {
        const Ptr<PuzzleItemMessage> item = FindPuzzleItem(line->itemId);
        // An item that cannot be found has no type to choose a slot by, so its line is passed
        // over.
        if (!item) {
            continue;
        }
        // Each kind has a fixed slot, so the order of the lines matters only when two share one. A
        // boost line of 2 followed by another of 5 leaves the second icon with "x5". Types without
        // a slot are not shown.
        switch (item->bonusType) {
        case BonusType::CrossBlaster:
        case BonusType::TypeDestroyer:
        case BonusType::TileRemover:
            // One slot: of several boosts, the last is the one shown.
            LoadSprite(_boostIcon, item->icon);
            SetTextIfNotNull(_boostText, Format("x{0}", Quantity(*line)));
            break;
        case BonusType::Gems: SetTextIfNotNull(_gemText, Format("x{0}", Quantity(*line))); break;
        case BonusType::InfiniteEnergy:
            SetTextIfNotNull(_energyText, InfiniteEnergyText(*item, Quantity(*line)));
            break;
        default: break;
        }
    }
}

void CurrencyBundlePackView::OnBuyButtonPressed() {
    if (!_bundlePack) {
        return;
    }
    if (App::Store().HasPendingBundlePurchase()) {
        // The callback keeps the shop rather than this cell, so it can refresh the currency items
        // without relying on the cell still being there.
        const Ptr<CurrencyShopViewController> shop = _controller;
        AppController::CheckPendingPurchases([shop] {
            if (shop) {
                shop->PresentCurrencyItems();
            }
        });
        return;
    }
    // With no web product there is nothing to choose between, so the processing screen goes up and
    // the platform purchase starts directly.
    if (!_bundlePack->SupportsWebPurchase()) {
        ProcessingViewController::Present();
        return Purchase(false);
    }
    // The choice dialog may outlast the cell. The two purchase callbacks therefore test the cell
    // when they run and do nothing if it is gone, while the cancel callback needs the shop alone.
    const Ref<CurrencyBundlePackView> self = this;
    const Ptr<CurrencyShopViewController> shop = _controller;
    WebStorePurchaseDialogView::Present(
        _bundlePack->storeProduct(), _bundlePack->webProduct(),
        [self] {
            if (self) {
                ProcessingViewController::Present();
                self->Purchase(false);
            }
        },
        [self] {
            if (self) {
                self->Purchase(true);
            }
        },
        [shop] { CurrencyPurchaseOutcome::Cancelled(shop, false); });
}

// Starts the purchase and routes its three results. The callbacks capture the shop and the pack,
// never the cell, so the result is still delivered if the shop drops or rebuilds its cells while
// the store is at work.
void CurrencyBundlePackView::Purchase(bool web) {
    const Ptr<CurrencyShopViewController> shop = _controller;
    const Ptr<BundlePackMessage> pack = _pack;
    _bundlePack->Purchase(
        web,
        [shop, pack](bool) {
            // The processing screen must go before the thanks dialog comes up.
            ProcessingViewController::Dismiss();
            // Handed to the thanks dialog, this runs when that dialog is dismissed or fails to
            // load, so the shop hears of the success in both cases.
            const auto done = [shop] {
                if (shop) {
                    shop->OnPurchaseSuccess();
                }
            };
            // Without the pack there is nothing to show, but the shop must still hear of the purchase.
            pack ? New<BundlePackPurchasedViewController>(pack, done, false)->Present() : done();
        },
        [shop](std::string) { CurrencyPurchaseOutcome::Failed(shop); },
        [shop] { CurrencyPurchaseOutcome::Cancelled(shop, false); });
}

DESCRIBE(CurrencyBundlePackView) {
    OPTIONAL_FIELD(_currentPriceText);
    OPTIONAL_FIELD(_nonSalePriceText);
    OPTIONAL_FIELD(_discountPercentText);
    OPTIONAL_FIELD(_titleText);
    OPTIONAL_FIELD(_gemText);
    OPTIONAL_FIELD(_energyText);
    OPTIONAL_FIELD(_boostText);
    OPTIONAL_FIELD(_boostIcon);
    HANDLER(OnBuyButtonPressed);
}

} // namespace velmora
