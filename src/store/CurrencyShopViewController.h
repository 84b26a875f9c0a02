#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace velmora {

/// The shop of gems. Its callers decide what follows a purchase through the three actions; the shop's cells report
/// each purchase's outcome to it.
// TODO(store): the shop itself, its dialog and its list of products, whose gem packages are SmartCurrencyItemView
// cells derived from CurrencyItemView; until it is built every visit answers as cancelled, at once.
class CurrencyShopViewController : public Object {
public:
    Action<> PostPurchaseSuccessAction;
    Action<> PostPurchaseCancelAction;
    Action<> PostPurchaseErrorAction;

    void Present() { PostPurchaseCancelAction.InvokeIfSet(); }
    /// Lists the store's products again; with none, asks the store for them and gives up with the error action.
    void PresentCurrencyItems();
    void OnPurchaseSuccess();
    void OnPurchaseError();
    void OnPurchaseCancel();
};

} // namespace velmora
