#include "store/views/FakeIAPView.h"

#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void FakeIAPView::Present(const std::string& productId, DoPurchase doPurchase, ResultCallback callback,
                          Action<std::string> cancelCallback, bool isPending, bool web) {
    // The lambda captures by value, so it holds its own copies of the id and the callbacks.
    BasicDialogViewController<FakeIAPView>::Present(kPrefabName, [=](Ref<FakeIAPView> view) {
        view->_productId = productId;
        view->_doPurchase = doPurchase;
        view->_callback = callback;
        view->_cancelCallback = cancelCallback;
        const Ptr<StoreProduct> product = StoreManagerCombined::Instance().GetProduct(productId);
        // A product that the store manager does not find is shown by its id.
        SetTextIfNotNull(view->_header, HeaderText(isPending, web, product ? product->Title : productId));
    });
}

std::string FakeIAPView::HeaderText(bool isPending, bool web, const std::string& title) {
    return Concat("(", web ? "Webstore" : "App store", ") ", isPending ? "Process Pending" : "New Purchase", ": ",
                  title);
}

void FakeIAPView::Success() {
    // The purchase receives the callback and is the one to call it; nothing is reported from here.
    _doPurchase.InvokeIfSet(_productId, _callback);
    DialogUtil::FadeOutAndHide(this);
}

void FakeIAPView::Cancel() {
    _callback.InvokeIfSet(false, "", "cancelled");
    _cancelCallback.InvokeIfSet(_productId);
    DialogUtil::FadeOutAndHide(this);
}

// Unlike Cancel, this leaves the cancel callback uncalled.
void FakeIAPView::Error() {
    _callback.InvokeIfSet(false, "", "failed");
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(FakeIAPView) {
    OPTIONAL_FIELD(_header);
    HANDLER(Success);
    HANDLER(Cancel);
    HANDLER(Error);
}

} // namespace velmora
