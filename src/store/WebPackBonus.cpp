#include "config/game/PackContentRules.h"
#include "core/collections/Contributions.h"
#include "store/StoreManagerWeb.h"
#include "store/StoreProduct.h"

// A pack sold by the web store carries the store's bonus on its gems.

namespace velmora {

namespace {

int Gems(const std::string& productId, int gems) {
    const Ptr<WebProduct> product = StoreManagerWeb::Instance().GetProduct(productId);
    return product ? product->ApplyBonus(gems) : gems;
}

CONTRIBUTE(PackContentRules, 200, "webstore", {.gems = &Gems});

} // namespace

} // namespace velmora
