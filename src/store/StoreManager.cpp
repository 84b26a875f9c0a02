#include "store/StoreManager.h"

#include "engine/core/Global.h"

namespace velmora {
namespace {

Global<StoreManager> instance;

} // namespace

StoreManager& StoreManager::Instance() {
    return *instance;
}

// TODO(store): the purchase flow.
StoreManager::StoreManager() = default;
StoreManager::~StoreManager() = default;

Ptr<Product> StoreManager::GetProduct(const std::string& productId) const {
    for (const Ptr<Product>& product : _products) {
        if (product->ProductId == productId) {
            return product;
        }
    }
    return nullptr;
}

void StoreManager::Fetch() {}
void StoreManager::Purchase(const std::string&, PurchaseHandler callback) {
    callback.InvokeIfSet(false, "", "Billing is not supported. Please log back into Google Play and try again.");
}
const std::vector<Ptr<GoogleIABPurchase>>& StoreManager::PendingPurchases() {
    if (!_pendingPurchases) {
        _pendingPurchases.emplace();
    }
    return *_pendingPurchases;
}
void StoreManager::SetPendingPurchases(std::vector<Ptr<GoogleIABPurchase>> purchases) {
    _pendingPurchases = std::move(purchases);
}
void StoreManager::ProcessOnePendingPurchase(PurchaseHandler) {}
bool StoreManager::HasPendingGemPurchase() {
    return false;
}
bool StoreManager::HasPendingPiggyPurchase() {
    return false;
}
bool StoreManager::HasPendingBundlePurchase() {
    return false;
}
bool StoreManager::HasPendingDailyGemPackPurchase() {
    return false;
}
bool StoreManager::HasPendingSeasonPassPurchase() {
    return false;
}
bool StoreManager::HasPendingNoForcedAdsPurchase() {
    return false;
}
bool StoreManager::HasPendingChainRewardsPurchase() {
    return false;
}
void StoreManager::TrackIAPFunnelEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&, const std::string&) {}
void StoreManager::SetupFakeProducts() {}
void StoreManager::FakePurchase(const std::string&, PurchaseHandler) {}

} // namespace velmora
