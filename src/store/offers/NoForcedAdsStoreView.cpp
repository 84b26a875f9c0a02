/*
 * Builds the shop cell for the offer and reports its purchase to the shop's controller. Create
 * instantiates the template and configures the view with the controller and origin, which the
 * buttons use later. The buy button purchases directly, while the info button opens the popup,
 * which can purchase in turn.
 */
#include "store/offers/NoForcedAdsStoreView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "store/CurrencyShopViewController.h"
#include "store/offers/NoForcedAdsManager.h"
#include "store/offers/NoForcedAdsPopupView.h"
#include "ui/images/NGEAssetRegistry.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

constexpr float kPurchasedVolume = 0.75f;

} // namespace

Ref<GameObject> NoForcedAdsStoreView::Create(const Ref<GameObject>& parent, const std::string& templatePath,
                                             Ptr<CurrencyShopViewController> controller, const std::string& origin) {
    NoForcedAdsManager::Instance().TrackEvent("store", origin);
    const Ref<GameObject> cell = PrefabLoader::InstantiateOnObject(parent, templatePath);
    NGEImageReplacer::AttachIfEnabled(cell);
    if (const Ref<NoForcedAdsStoreView> view = GetComponentIfNotNull<NoForcedAdsStoreView>(cell)) {
        // The cell starts at zero scale and stays invisible until something raises it.
        view->GetTransform()->SetLocalScale(Vec3(0));
        view->Configure(std::move(controller), origin);
    }
    return cell;
}

void NoForcedAdsStoreView::Configure(Ptr<CurrencyShopViewController> controller, const std::string& origin) {
    _controller = std::move(controller);
    _origin = origin;
    SetTextIfNotNull(_priceText, NoForcedAdsManager::Instance().PriceString());
}

// Without a controller the press does nothing. The controller's OnPurchaseSuccess is passed as
// confirm, so it runs from the thanks' button; the moment of success itself goes to
// SuccessCallback, before the thanks appear.
void NoForcedAdsStoreView::OnBuyButtonPressed() {
    const Ptr<CurrencyShopViewController> controller = _controller;
    if (!controller) {
        return;
    }
    NoForcedAdsManager::Instance().Purchase(_origin, Bind(this, &NoForcedAdsStoreView::SuccessCallback),
                                            BindOwning(controller, &CurrencyShopViewController::OnPurchaseError),
                                            BindOwning(controller, &CurrencyShopViewController::OnPurchaseCancel),
                                            BindOwning(controller, &CurrencyShopViewController::OnPurchaseSuccess));
}

void NoForcedAdsStoreView::OnInfoButtonPressed() {
    const Ptr<CurrencyShopViewController> controller = _controller;
    // An empty action stands in when there is no controller, so the popup can still open and sell.
    const Action<> confirm =
        controller ? Action<>(BindOwning(controller, &CurrencyShopViewController::OnPurchaseSuccess)) : Action<>();
    // The suffix keeps the two ways of buying apart in tracking: an origin of "shop" becomes
    // "shopInfoButton" here.
    NoForcedAdsPopupView::Present(Concat(_origin, NoForcedAdsManager::kInfoButton), confirm, nullptr);
}

void NoForcedAdsStoreView::SuccessCallback() {
    if (_controller) {
        _controller->HideParticles();
    }
    AudioController::Instance().PlaySFX("sound/sfx/sfx_item_purchased/sfx_item_purchased.wav", kPurchasedVolume);
}

DESCRIBE(NoForcedAdsStoreView) {
    FIELD(_priceText);
    HANDLER(OnBuyButtonPressed);
    HANDLER(OnInfoButtonPressed);
}

} // namespace velmora
