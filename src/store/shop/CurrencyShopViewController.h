#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// The gem shop, opened wherever gems run short.
// TODO(shop): the shop itself; until it is built every visit ends as cancelled, at once.
class CurrencyShopViewController {
public:
    static void Present(const Action<>& /*success*/, const Action<>& cancel, const Action<>& /*error*/) {
        cancel.InvokeIfSet();
    }
};

} // namespace velmora
