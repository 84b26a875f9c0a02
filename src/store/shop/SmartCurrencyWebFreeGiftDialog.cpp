#include "store/shop/SmartCurrencyWebFreeGiftDialog.h"

#include "store/StoreManagerWeb.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

void SmartCurrencyWebFreeGiftDialog::Present() {
    BasicDialogViewController<SmartCurrencyWebFreeGiftDialog>::Present(kTemplatePath);
}

void SmartCurrencyWebFreeGiftDialog::OnClick() {
    StoreManagerWeb::Instance().OpenCommunityGiftPage();
    Hide();
}

void SmartCurrencyWebFreeGiftDialog::Hide() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(SmartCurrencyWebFreeGiftDialog) {
    HANDLER(OnClick);
    HANDLER(Hide);
}

} // namespace velmora
