#pragma once

#include "engine/core/Delegate.h"
#include "messages/store/StoreProductMessage.h"

namespace velmora {

class StoreProduct;

/// An order that a store is about to credit.
struct CreditedOrder {
    const StoreProduct& product;
    /// The store's id of the order; empty for a purchase made up in a test.
    const std::string& orderId;
    /// Whether money was paid for it.
    bool realPurchase = true;
};

/// The one path by which both stores credit an order. Each kind of product grants what it brings through its
/// contribution, from its own folder; a kind that has none is credited as its amount of paid gems.
struct OrderCredits {
    struct Entry {
        StoreProductType kind = StoreProductType::None;
        /// False, with nothing changed, when there is nothing to grant.
        bool (*credit)(const CreditedOrder& order) = nullptr;
        /// Shows the player what a finished purchase of the kind brought, then runs `next`; a kind without one shows
        /// the gems that it brought. `origin` names the screen that asked for the purchase.
        void (*thank)(const std::string& productId, const std::string& origin, const Action<>& next) = nullptr;
    };

    /// The kind's contribution, or null when it has none.
    static const Entry* Of(StoreProductType kind);

    /// Grants the order, counts it among the player's purchases, records its id as credited and writes the save, all
    /// before it returns, so that a store that consumes the order only afterwards leaves it pending or credited
    /// whenever the game dies. False, with nothing changed, when there was nothing to grant; an order credited before
    /// is not granted again, and answers false as well.
    static bool Credit(const CreditedOrder& order);
    /// Writes the save before it returns, as the crediting does.
    static void WriteSave();
};

} // namespace velmora
