#include "store/OrderCredits.h"

#include "app/state/GameState.h"
#include "app/state/SaveNow.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "engine/core/Log.h"
#include "store/StoreProduct.h"

namespace velmora {
namespace {

bool CreditGems(const CreditedOrder& order) {
    UserPurchases().PurchaseGems(order.product.ProductId, order.product.Amount(), order.realPurchase, order.orderId,
                                 "gems");
    return true;
}

bool CreditByKind(const CreditedOrder& order) {
    const OrderCredits::Entry* kind = OrderCredits::Of(order.product.ProductType());
    return kind && kind->credit ? kind->credit(order) : CreditGems(order);
}

} // namespace

const OrderCredits::Entry* OrderCredits::Of(StoreProductType kind) {
    for (const auto& contribution : Contributions<OrderCredits>::All()) {
        if (contribution.entry.kind == kind) {
            return &contribution.entry;
        }
    }
    return nullptr;
}

void OrderCredits::WriteSave() {
    SaveNow();
}

bool OrderCredits::Credit(const CreditedOrder& order) {
    if (UserPurchases().IsOrderCredited(order.orderId)) {
        return false;
    }
    {
        // The grant and the record of its order reach the disk in one write. A grant that saves on its own, as the
        // piggy bank's does as it breaks, would otherwise be on disk without its order, which a kill would leave to be
        // credited again.
        const GameState::SaveHold hold;
        if (!CreditByKind(order)) {
            Log::Error("The order of {0} has nothing to grant", order.product.ProductId);
            return false;
        }
        const StoreProduct& product = order.product;
        UserPurchases().SetPurchaseCount(UserPurchases().PurchaseCount() + 1);
        UserPurchases().AddPurchasedProductId(product.ProductId);
        UserPurchases().AddPurchasedBaseProductId(product.ProductId, product.BaseProductId);
        UserPurchases().AddCreditedOrder(order.orderId);
    }
    // On disk before the store hears that the order may be consumed.
    WriteSave();
    return true;
}

} // namespace velmora
