/*
 * Puts the platform store and the web store behind one interface and holds no purchase state of
 * its own. A product lookup is routed by the text of its id, pending purchases are counted over
 * both stores, and one call drains at most one of them. Free gifts come from the web store alone.
 */
#include "store/StoreManagerCombined.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "store/StoreManager.h"
#include "store/StoreManagerWeb.h"

namespace velmora {
namespace {

Global<StoreManagerCombined> instance;

StoreManager& Platform() {
    return StoreManager::Instance();
}

StoreManagerWeb& Web() {
    return StoreManagerWeb::Instance();
}

} // namespace

StoreManagerCombined& StoreManagerCombined::Instance() {
    return *instance;
}

std::vector<Ptr<StoreProduct>> StoreManagerCombined::Products() const {
    const std::vector<Ptr<Product>>& products = Platform().Products();
    // Built from a range, since a vector of Product pointers does not convert to one of
    // StoreProduct pointers.
    return {products.begin(), products.end()};
}

void StoreManagerCombined::Fetch() {
    Platform().Fetch();
    Web().Fetch(false);
}

Ptr<StoreProduct> StoreManagerCombined::GetProduct(const std::string& productId) const {
    if (Trim(productId).empty()) {
        return nullptr;
    }
    // The mark may stand anywhere, so "gems_web_candy" also goes to the web store, which strips
    // the last ending itself.
    if (ContainsText(productId, "_web")) {
        return Web().GetProduct(productId);
    }
    return Platform().GetProduct(productId);
}

int StoreManagerCombined::PendingPurchasesCount() const {
    return static_cast<int>(Platform().PendingPurchases().size() + Web().PendingPurchases().size());
}

bool StoreManagerCombined::HasPendingPurchaseWhere(bool (StoreProduct::*matches)() const) {
    return Platform().HasPendingPurchaseWhere(matches) || Web().HasPendingPurchaseWhere(matches);
}

void StoreManagerCombined::ProcessOnePendingPurchase(PurchaseHandler callback) {
    // The callback is moved into one store only; the web store's turn comes once the platform has
    // nothing pending.
    if (Platform().HasPendingPurchases()) {
        return Platform().ProcessOnePendingPurchase(std::move(callback));
    }
    if (!Web().PendingPurchases().empty()) {
        Web().ProcessOnePendingPurchase(std::move(callback));
    }
}

int StoreManagerCombined::PendingFreeGiftsCount() const {
    return static_cast<int>(Web().PendingFreeGifts().size());
}

void StoreManagerCombined::ProcessOnePendingFreeGift(PurchaseHandler callback) {
    Web().ProcessOnePendingFreeGift(std::move(callback));
}

} // namespace velmora
