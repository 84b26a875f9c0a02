#include "store/shop/SmartCurrencyWebFreeGiftDialog.h"

#include "engine/core/Log.h"
#include "store/StoreManagerWeb.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

void SmartCurrencyWebFreeGiftDialog::Present() {
    // Counted as the popup is pushed rather than once its view is made, so that a screen pushed while the popup still
    // loads stands over it too.
    const uint64_t pushes = ViewPresentationManager::Instance().Pushes() + 1;
    BasicDialogViewController<SmartCurrencyWebFreeGiftDialog>::Present(
        kTemplatePath, [pushes](Ref<SmartCurrencyWebFreeGiftDialog> view) { view->_pushesWhenPresented = pushes; });
}

void SmartCurrencyWebFreeGiftDialog::OnClick() {
    _leaving = true;
    StoreManagerWeb::Instance().OpenCommunityGiftPage();
    Hide();
}

void SmartCurrencyWebFreeGiftDialog::Hide() {
    _leaving = true;
    DialogUtil::FadeOutAndHide(this);
}

void SmartCurrencyWebFreeGiftDialog::Update() {
    // The announcement gives way to a screen opened over it, such as the season pass from its icon, rather than wait
    // under it and meet the player again when that screen closes. The gift stays in the shop.
    if (_leaving || ViewPresentationManager::Instance().Pushes() <= _pushesWhenPresented) {
        return;
    }
    Log::Info("[Webstore] The free gift popup closes under a screen opened over it");
    Hide();
}

DESCRIBE(SmartCurrencyWebFreeGiftDialog) {
    HANDLER(OnClick);
    HANDLER(Hide);
}

} // namespace velmora
