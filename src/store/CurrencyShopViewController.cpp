#include "store/CurrencyShopViewController.h"

#include "app/App.h"
#include "store/StoreManagerCombined.h"

namespace velmora {

void CurrencyShopViewController::PresentCurrencyItems() {
    if (!App::Store().Products().empty()) {
        // TODO(store): rebuild the shop's list from the products.
        return;
    }
    App::Store().Fetch();
    // TODO(store): hide the shop's dialog.
    PostPurchaseErrorAction.InvokeIfSet();
}

void CurrencyShopViewController::OnPurchaseSuccess() {
    // TODO(store): close the shop's view first, which runs the cancel action, then hide its dialog.
    PostPurchaseSuccessAction.InvokeIfSet();
}

void CurrencyShopViewController::OnPurchaseError() {
    PostPurchaseErrorAction.InvokeIfSet();
}

void CurrencyShopViewController::OnPurchaseCancel() {
    PostPurchaseCancelAction.InvokeIfSet();
}

} // namespace velmora
