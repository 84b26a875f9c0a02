#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// The gem shop, which the store contributes: the level flow opens it where the player is short of gems.
struct CurrencyShops {
    struct Entry {
        void (*present)(const Action<>& afterPurchase, const Action<>& closed) = nullptr;
    };

    /// Opens the first contributed shop. Without one, `closed` runs at once, as if the player had closed it.
    static void Present(const Action<>& afterPurchase, const Action<>& closed = {});
};

} // namespace velmora
