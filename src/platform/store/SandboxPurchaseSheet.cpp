/*
 * Shows one product with its price and passes the player's choice to the caller's action; closing
 * the sheet counts as a no.
 */
#include "platform/store/SandboxPurchaseSheet.h"

#include "engine/text/Text.h"

namespace velmora {

void SandboxPurchaseSheet::Show(const std::string& title, const std::string& price, Action<bool> onAnswer) {
    const auto sheet = Open<SandboxPurchaseSheet>("platform/SandboxPurchaseSheet");
    sheet->_productTitle->SetText(title);
    sheet->_price->SetText(price);
    sheet->_onAnswer = std::move(onAnswer);
}

void SandboxPurchaseSheet::Answer(bool bought) {
    Close();
    // Taken out before it is called, so a second press finds nothing to run.
    std::exchange(_onAnswer, {}).InvokeIfSet(bought);
}

DESCRIBE(SandboxPurchaseSheet) {
    FIELD(_productTitle);
    FIELD(_price);
    HANDLER(BuyPressed);
}

} // namespace velmora
