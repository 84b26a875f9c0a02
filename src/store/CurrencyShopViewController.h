#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace velmora {

/// The shop of gems.
// TODO(store): the shop itself; until it is built every visit answers as cancelled, at once.
class CurrencyShopViewController : public Object {
public:
    Action<> PostPurchaseSuccessAction;
    Action<> PostPurchaseCancelAction;
    Action<> PostPurchaseErrorAction;

    void Present() { PostPurchaseCancelAction.InvokeIfSet(); }
};

} // namespace velmora
