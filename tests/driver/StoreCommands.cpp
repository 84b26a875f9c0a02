#include "app/App.h"
#include "app/control/AppController.h"
#include "driver/Driver.h"
#include "store/StoreManagerCombined.h"

namespace velmora {

namespace {

/// "buy in.dovo.velmoraplus.favor.5": buys the product as a shop would, logging the outcome. An id with "_web" goes
/// to the web store's checkout.
void BuyCommand(Driver&, const Driver::Words& words) {
    const Ptr<StoreProduct> product = App::Store().GetProduct(words[0]);
    if (!product) {
        throw DriverError(Concat("the store has no product ", words[0]));
    }
    const std::string productId = product->ProductId;
    product->Purchase(
        [productId] {
            Log::Info("driver: bought {0}", productId);
            AppController::HandlePurchase(true, productId, "", "driver");
        },
        [](std::string message) { Log::Info("driver: the purchase failed: {0}", message); },
        [] { Log::Info("driver: the purchase was cancelled"); });
}

/// Credits the purchases that wait, as a shop does when it opens.
void PendingCommand(Driver&, const Driver::Words&) {
    AppController::CheckPendingPurchases();
}

} // namespace

DRIVER_COMMAND("buy PRODUCT", BuyCommand);
DRIVER_COMMAND("pending", PendingCommand);

} // namespace velmora
