/*
 * Shows the popup that announces a gem sale and leads from it to the currency shop. Present opens
 * the dialog and hands the view to Configure, which fills the texts from GemSaleManager and starts
 * the countdown. The countdown's end and the player's button both close the dialog through
 * HideDialog, the latter after the shop has been presented.
 */
#include "store/offers/GemSaleView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/CanvasGroup.h"
#include "hud/HUDView.h"
#include "services/time/TimeUtils.h"
#include "store/CurrencyShopViewController.h"
#include "store/offers/GemSaleManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void GemSaleView::Present() {
    BasicDialogViewController<GemSaleView>::Present(kDialogPath, [](Ref<GemSaleView> view) { view->Configure(); });
}

void GemSaleView::Configure() {
    const GemSaleManager& sale = GemSaleManager::Instance();
    SetTextIfNotNull(_headerTopText, sale.HeaderTopString());
    SetTextIfNotNull(_headerText, sale.HeaderString());
    SetTextIfNotNull(_bodyText, sale.BodyString());
    // The popup counts on the device's clock, as its pacing does.
    const int64_t left = sale.ExpirationTimeUTC() - TimeUtils::Now();
    // With an expiration of 1000, a clock at 999 leaves 1 second and the countdown starts; at 1000
    // nothing is left and the dialog closes.
    if (left < 1) {
        // Its time ran out while it waited behind another popup: it goes without being seen.
        GetOrAddComponent<CanvasGroup>(GetGameObject())->SetAlpha(0);
        return DialogUtil::FadeOutAndHide(this);
    }
    if (_timer) {
        _timer->SetupCountdown(
            left, [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); }, nullptr,
            Bind(this, &GemSaleView::HideDialog));
    }
}

void GemSaleView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

void GemSaleView::ShowGemStore() {
    // The shop is presented whether or not there is a home HUD to send back first.
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->SendToBackground();
    }
    New<CurrencyShopViewController>()->Present();
    HideDialog();
}

DESCRIBE(GemSaleView) {
    FIELD(_headerText);
    FIELD(_headerTopText);
    FIELD(_bodyText);
    FIELD(_timer);
    HANDLER(ShowGemStore);
    HANDLER(HideDialog);
}

} // namespace velmora
