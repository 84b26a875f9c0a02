/*
 * Presents one localized failure dialog for purchases, handing the close action to its positive
 * button; the action may be empty.
 */
#include "store/PurchaseFailure.h"

#include "app/localization/LocalizationManager.h"
#include "ui/dialogs/MessageViewController.h"

namespace velmora {

void ShowPurchaseFailure(const Action<>& onClose) {
    MessageViewController::Present({.header = Localize("DIALOG:HEADER_FAILURE"),
                                    .message = Localize("IAP:LOAD_PRODUCT_FAILURE"),
                                    .confirmPositive = onClose});
}

} // namespace velmora
