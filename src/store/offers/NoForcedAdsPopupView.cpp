/*
 * Presents the offer as a dialog and passes its buy button on to NoForcedAdsManager. Present gives
 * the origin and confirm action to Configure, which keeps them until the button is pressed, while
 * dismiss is tied to the dialog's own closing.
 */
#include "store/offers/NoForcedAdsPopupView.h"

#include "store/offers/NoForcedAdsManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void NoForcedAdsPopupView::Present(const std::string& origin, const Action<>& confirm, const Action<>& dismiss) {
    BasicDialogViewController<NoForcedAdsPopupView>::Present(
        kDialogPath, [origin, confirm](Ref<NoForcedAdsPopupView> view) { view->Configure(origin, confirm); },
        [dismiss](Ref<NoForcedAdsPopupView>) { dismiss.InvokeIfSet(); });
    NoForcedAdsManager::Instance().TrackEvent("popup", origin);
}

void NoForcedAdsPopupView::Configure(const std::string& origin, const Action<>& confirm) {
    _origin = origin;
    _confirmCallback = confirm;
    SetTextIfNotNull(_priceText, NoForcedAdsManager::Instance().PriceString());
}

void NoForcedAdsPopupView::OnBuyButtonPressed() {
    // Success and error both close the popup. No cancel action is passed, so a player who backs
    // out of the store's purchase finds the offer still open.
    const Action<> hide = Bind(this, &NoForcedAdsPopupView::HideDialog);
    NoForcedAdsManager::Instance().Purchase(_origin, hide, hide, nullptr, _confirmCallback);
}

void NoForcedAdsPopupView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(NoForcedAdsPopupView) {
    FIELD(_dialog);
    FIELD(_priceText);
    HANDLER(OnBuyButtonPressed);
    HANDLER(HideDialog);
}

} // namespace velmora
