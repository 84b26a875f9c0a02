#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// The shop of gem packs, opened where gems run short.
// TODO(shop): the shop itself; until it is built, every visit ends as if the player had cancelled.
class CurrencyShopViewController : public Object {
public:
    void Present();

    /// After a pack was bought and credited.
    Action<> PostPurchaseSuccessAction;
    /// When the shop closes, bought or not.
    Action<> CloseAction;
    Action<> CancelAction;
    Action<> ErrorAction;
};

} // namespace velmora
