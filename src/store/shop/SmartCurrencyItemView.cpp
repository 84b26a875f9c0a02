/*
 * Builds the shop cell of one gem pack on top of the general currency cell, adding the sale
 * countdown, the theme and the choice of buttons. Create picks the template by discount and
 * configures the view if the cell has one. Which buttons show depends on the pack's web support
 * and on the purchase flow at that moment.
 */
#include "app/backend/WebstoreClient.h"
#include "app/themes/ThemeHelpers.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "store/FavorPackage.h"
#include "store/offers/GemSaleManager.h"
#include "store/shop/SmartShopCells.h"
#include "ui/images/NGEAssetRegistry.h"
#include "ui/text/CountdownLabel.h"

namespace velmora {

Ref<GameObject> SmartCurrencyItemView::Create(const Ref<GameObject>& parent, Ptr<FavorPackage> package,
                                              Ptr<CurrencyShopViewController> controller) {
    const Ref<GameObject> cell =
        PrefabLoader::InstantiateOnObject(parent, package->Discount() > 0 ? kSaleTemplatePath : kTemplatePath);
    // A cell without the view is returned unconfigured, and a failed load returns null, so callers
    // test for it.
    if (const Ref<SmartCurrencyItemView> view = GetComponentIfNotNull<SmartCurrencyItemView>(cell)) {
        NGEImageReplacer::AttachIfEnabled(cell);
        view->Configure(std::move(package), std::move(controller));
    }
    return cell;
}

void SmartCurrencyItemView::Configure(Ptr<FavorPackage> item, Ptr<CurrencyShopViewController> controller) {
    // Must come first: both arguments are moved into the base class, and everything below reads
    // _item.
    CurrencyItemView::Configure(std::move(item), std::move(controller));
    // Keeps the cell out of sight until its entrance.
    GetTransform()->SetLocalScale(Vec3(0));
    ConfigureIfNotNull(GetComponent<WebstorePurchaseFlowThemeHelper>(), _item->SupportsWebPurchase());
    const int64_t saleLeft = GemSaleManager::Instance().TimeRemaining();
    // The gem sale runs the timer, not this pack's own discount, so a pack at full price shows it
    // too during a sale.
    SetActiveIfNotNull(_timer, saleLeft > 0);
    if (saleLeft > 0 && _countdownLabel) {
        _countdownLabel->SetupCountdown(
            saleLeft, [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); }, nullptr, nullptr);
    }
    const bool webBonus = _item->SupportsWebPurchase() && _item->webProduct()->HasBonusAmount();
    ApplyThemeIfNotNull(_themedObject, webBonus ? _amountTheme : _priceTheme);
    const bool webButton = _item->SupportsWebPurchase() &&
                           WebstoreClient::Instance().PurchaseFlow() == WebstoreClient::StorePurchaseFlow::TwoButtons;
    // Without the web button the platform's is kept, so the cell has at least one.
    SetActiveIfNotNull(_webstoreBuyButton, webButton);
    // A pack that only the web store sells has no platform button beside the web store's.
    const bool platformButton = !webButton || !_item->storeProduct()->IsWebstoreExclusive();
    SetActiveIfNotNull(_buyButton, platformButton);
    // The amount above both buttons is the platform's; the web store's button names its own when it credits more.
    SetActiveIfNotNull(_webAmountContainer,
                       webButton && platformButton && _item->webProduct()->Amount() != _item->RewardAmount());
}

DESCRIBE(SmartCurrencyItemView) {
    OPTIONAL_FIELD(_countdownLabel);
    OPTIONAL_FIELD(_timer);
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_priceTheme);
    OPTIONAL_FIELD(_amountTheme);
    OPTIONAL_FIELD(_buyButton);
    OPTIONAL_FIELD(_webstoreBuyButton);
    OPTIONAL_FIELD(_webAmountContainer);
}

} // namespace velmora
