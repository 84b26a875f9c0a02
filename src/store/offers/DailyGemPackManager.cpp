#include "store/offers/DailyGemPackManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "store/OrderCredits.h"
#include "store/StoreProduct.h"

namespace velmora {
namespace {

Global<DailyGemPackManager> instance;

bool CreditDailyGemPack(const CreditedOrder& order) {
    DailyGemPackManager& manager = DailyGemPackManager::Instance();
    if (const Ptr<UserDailyGemPackMessage> pack = manager.GetUserDailyGemPack()) {
        manager.Purchase(pack);
    }
    App::User().PurchaseGems(order.product.ProductId, order.product.Amount(), order.realPurchase, order.orderId,
                             "dailyGemPack");
    return true;
}

} // namespace

DailyGemPackManager& DailyGemPackManager::Instance() {
    return *instance;
}

CONTRIBUTE(OrderCredits, 400, "daily gem pack",
           {.kind = StoreProductType::DailyGemPack, .credit = &CreditDailyGemPack});

} // namespace velmora
