#include "store/StoreManagerWeb.h"

#include "config/game/AppConfig.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"

namespace velmora {
namespace {

Global<StoreManagerWeb> instance;

void StripEnding(std::string& id, std::string_view ending) {
    if (id.ends_with(ending)) {
        id.erase(id.size() - ending.size());
    }
}

} // namespace

bool StoreManagerWeb::giftPopupShownThisSession = false;

StoreManagerWeb& StoreManagerWeb::Instance() {
    return *instance;
}

std::string StoreManagerWeb::SanitizedProductId(const std::string& productId) {
    if (Trim(productId).empty()) {
        return productId;
    }
    std::string id = productId;
    for (const std::string_view ending : {"_candy", "_arctic", "_nge"}) {
        StripEnding(id, ending);
    }
    return id.ends_with("_web") ? id : id + "_web";
}

// TODO(webstore): the catalogue and the purchases.
StoreManagerWeb::StoreManagerWeb() = default;
StoreManagerWeb::~StoreManagerWeb() = default;

void StoreManagerWeb::Fetch(bool, Action<bool> handler) {
    handler.InvokeIfSet(false);
}
void StoreManagerWeb::ClientInitialized() {}
bool StoreManagerWeb::IsWaitingForCatalog() const {
    return false;
}
const std::vector<StoreProductMessage>& StoreManagerWeb::ServerProducts() const {
    return AppConfig::androidServerProducts();
}
Ptr<WebProduct> StoreManagerWeb::GetProduct(const std::string& productId) const {
    if (Trim(productId).empty()) {
        return nullptr;
    }
    const std::string id = SanitizedProductId(productId);
    for (const Ptr<WebProduct>& product : _products) {
        if (product->ProductId == id) {
            return product;
        }
    }
    return nullptr;
}
void StoreManagerWeb::Purchase(const std::string&, PurchaseHandler callback) {
    callback.InvokeIfSet(false, "", "Unexpected error occurred.");
}
const std::vector<Ptr<WebstorePurchaseRecordJson>>& StoreManagerWeb::PendingPurchases() {
    if (!_pendingPurchases) {
        _pendingPurchases.emplace();
    }
    return *_pendingPurchases;
}
void StoreManagerWeb::SetPendingPurchases(std::vector<Ptr<WebstorePurchaseRecordJson>> purchases) {
    _pendingPurchases = std::move(purchases);
}
void StoreManagerWeb::ProcessOnePendingPurchase(PurchaseHandler) {}
bool StoreManagerWeb::HasPendingGemPurchase() {
    return false;
}
bool StoreManagerWeb::HasPendingPiggyPurchase() {
    return false;
}
bool StoreManagerWeb::HasPendingBundlePurchase() {
    return false;
}
bool StoreManagerWeb::HasPendingDailyGemPackPurchase() {
    return false;
}
bool StoreManagerWeb::HasPendingSeasonPassPurchase() {
    return false;
}
bool StoreManagerWeb::HasPendingNoForcedAdsPurchase() {
    return false;
}
bool StoreManagerWeb::HasPendingChainRewardsPurchase() {
    return false;
}
void StoreManagerWeb::RefreshPendingPurchases(Action<bool> onComplete) {
    onComplete.InvokeIfSet(false);
}
void StoreManagerWeb::AddOrUpdatePendingPurchase(const Ptr<WebstorePurchaseRecordJson>&) {}
void StoreManagerWeb::RemovePendingPurchase(const WebstorePurchaseRecordJson&) {}
void StoreManagerWeb::HandleApplicationFocus(bool) {}
void StoreManagerWeb::HandleDeepLink(const std::string&) {}
void StoreManagerWeb::TrackIAPFunnelEvent(const std::string&, const std::string&, const std::string&,
                                          const std::string&, const std::string&, const std::string&,
                                          const std::string&) {}
void StoreManagerWeb::FakeCreditUser(const std::string&, PurchaseHandler) {}
void StoreManagerWeb::ProcessOnePendingFreeGift(PurchaseHandler) {}

} // namespace velmora
