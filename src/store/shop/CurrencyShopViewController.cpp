/*
 * Ends a visit at once: the cancel action runs, then close.
 */
#include "store/shop/CurrencyShopViewController.h"

namespace velmora {

void CurrencyShopViewController::Present() {
    CancelAction.InvokeIfSet();
    CloseAction.InvokeIfSet();
}

} // namespace velmora
