/*
 * Chooses the bundle pack on offer and keeps its sale window in two fields of the user state,
 * activeBundlePackID and bundlePackStartTime. InternalBundlePack makes the choice anew at each
 * call and starts a window where one is due, so asking is what moves the offer on. The other
 * getters narrow its answer to what the store sells, or fall back to the web store's pack. The end
 * of the file hooks bundles into the crediting of orders, where BundleGrants pays them out and a
 * dialog thanks the player.
 */
#include "store/bundles/BundlePackManager.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/backend/WebstoreClient.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/store/BundlePackMessages.h"
#include "messages/user/UserStateMessage.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"
#include "store/OrderCredits.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"
#include "store/StoreProduct.h"
#include "store/bundles/BundleGrants.h"
#include "store/views/BundlePackPurchasedViewController.h"
#include "store/views/BundlePackViewController.h"

namespace velmora {

namespace {

Global<BundlePackManager> instance;

bool CreditBundle(const CreditedOrder& order) {
    return BundleGrants::Purchase(order.product.ProductId, order.realPurchase, order.orderId);
}

constexpr int kStandardPackId = 7;
/// Brazil has a pack of its own, priced for it.
constexpr int kBrazilStandardPackId = 11;
constexpr std::string_view kBrazil = "BR";
constexpr int kMinLevel = 19;
constexpr int kRoomsBuildMinLevel = 2;
/// A special pack is not offered again within this long of a special purchase.
constexpr int64_t kSpecialPackPurchasePause = 30 * TimeUtils::Day;
constexpr int64_t kPopupPause = TimeUtils::Day;

// Open sells the pack, Cooling offers nothing in its place, and Over lets a new window start.
enum class Window { Open, Cooling, Over };

// With a duration of 100 and a cooldown of 50, 99 seconds after the start is Open, 100 to 149 is
// Cooling and 150 is Over. A start that lies ahead of now gives a negative elapsed time and counts
// as Open.
Window WindowOf(const BundlePackMessage& pack, int64_t start, int64_t now) {
    const int64_t elapsed = now - start;
    if (elapsed < pack.duration) {
        return Window::Open;
    }
    return elapsed < pack.duration + pack.cooldown ? Window::Cooling : Window::Over;
}

bool HasProduct(const BundlePackMessage& pack) {
    return App::Store().GetProduct(pack.productId) != nullptr;
}

} // namespace

BundlePackManager& BundlePackManager::Instance() {
    return *instance;
}

Ptr<UserStateMessage> BundlePackManager::User() const {
    return App::User().User();
}

int BundlePackManager::LastPopupTime() const {
    return User()->lastBundlePackPopupTime;
}

void BundlePackManager::SetLastPopupTime(int time) {
    User()->lastBundlePackPopupTime = time;
}

int BundlePackManager::SpecialPackID() const {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return config && config->specialPack > 0 && !config->iapDisabled ? config->specialPack : 0;
}

int BundlePackManager::StandardPackId() const {
    return DeviceUtils::Instance().CountryCode() == kBrazil ? kBrazilStandardPackId : kStandardPackId;
}

// The order of the steps is the order of precedence: the general conditions, the special pack, the
// stop for payers, the pack already running, and last a fresh standard pack. Null means that no
// pack is on offer now.
Ptr<BundlePackMessage> BundlePackManager::InternalBundlePack() {
    const AppConfig& config = App::Config();
    if (AppConfig::DEBUG_PARTNER_DEMO_MODE() || !config.IsIAPEnabled()) {
        return nullptr;
    }
    if (!Tracker::LoggedIn() || PlayerLevel() < (config.IsRoomsBuild() ? kRoomsBuildMinLevel : kMinLevel)) {
        return nullptr;
    }
    // The later of the two clocks, so that a device clock behind the server's does not stretch a
    // window.
    const int64_t now = std::max(TimeUtils::Now(), TimeUtils::LastKnownServerTimeNow());
    const Ptr<UserStateMessage> user = User();

    const int specialId = SpecialPackID();
    const Ptr<BundlePackMessage> special = specialId >= 1 ? config.GetBundlePack(specialId) : nullptr;
    // A special pack bought within the pause is passed over, and the choice goes on below as if
    // the server had named none.
    if (special && user->lastSpecialPackPurchaseTime < now - kSpecialPackPurchasePause) {
        // A newly named special pack takes over at once, even from another pack whose window is
        // still open.
        if (user->activeBundlePackID != specialId) {
            return StartPack(special, now);
        }
        switch (WindowOf(*special, user->bundlePackStartTime, now)) {
        case Window::Open: return special;
        // A cooling special pack does not give way to the standard one; nothing is offered until
        // its cooldown ends.
        case Window::Cooling: return nullptr;
        case Window::Over: return StartPack(special, now);
        }
    }
    // Comes after the special pack, which payers may get too. In a rooms build payers go on to the
    // standard pack as well.
    if (!config.IsRoomsBuild() && UserPurchases().IsPayer()) {
        return nullptr;
    }
    // A pack already running keeps its window and its cooldown, even when it is neither the
    // special nor the standard pack of the moment. An id that the configuration no longer knows is
    // dropped in favour of the standard pack.
    if (const Ptr<BundlePackMessage> active =
            user->activeBundlePackID > 0 ? config.GetBundlePack(user->activeBundlePackID) : nullptr) {
        switch (WindowOf(*active, user->bundlePackStartTime, now)) {
        case Window::Open: return active;
        case Window::Cooling: return nullptr;
        case Window::Over: break;
        }
    }
    const Ptr<BundlePackMessage> standard = config.GetBundlePack(StandardPackId());
    return standard ? StartPack(standard, now) : nullptr;
}

// Writes both fields together, because the start time means something only for the pack whose id
// stands beside it.
Ptr<BundlePackMessage> BundlePackManager::StartPack(const Ptr<BundlePackMessage>& pack, int64_t now) {
    User()->activeBundlePackID = pack->bundleId;
    User()->bundlePackStartTime = static_cast<int>(now);
    return pack;
}

// Goes through InternalBundlePack, so it may start a window too, even when the store lacks the
// product and the answer is null.
Ptr<BundlePackMessage> BundlePackManager::GetStandardBundlePack() {
    const Ptr<BundlePackMessage> pack = InternalBundlePack();
    return pack && HasProduct(*pack) ? pack : nullptr;
}

Ptr<BundlePackMessage> BundlePackManager::GetWebstoreExclusiveBundlePack() {
    StoreManagerWeb& web = StoreManagerWeb::Instance();
    // Until the catalogue has arrived, the lookup of the web product below could not tell a
    // missing product from one not loaded yet.
    if (WebstoreClient::Instance().PurchaseFlow() == WebstoreClient::StorePurchaseFlow::None ||
        web.IsWaitingForCatalog() || !UserPurchases().IsPayer()) {
        return nullptr;
    }
    const Ptr<BundlePackMessage> pack = App::Config().GetBundlePack(kWebstoreExclusivePackId);
    if (!pack || PlayerLevel() < pack->minLevel || !web.GetProduct(pack->WebProductId())) {
        return nullptr;
    }
    // A purchase may be counted under the pack's own product id or under its web id, and either
    // one ends the offer.
    const bool bought = UserPurchases().ProductIdPurchasedCount(pack->productId) >= 1 ||
                        UserPurchases().ProductIdPurchasedCount(pack->WebProductId()) >= 1;
    // As the web store credits it, with its bonus gems, since no other store sells it.
    return bought ? nullptr : App::Config().GetBundlePack(pack->WebProductId());
}

// The web store's pack gets its turn only when there is no standard or special pack that the store
// can sell.
Ptr<BundlePackMessage> BundlePackManager::GetCurrentBundlePack() {
    const Ptr<BundlePackMessage> standard = GetStandardBundlePack();
    return standard ? standard : GetWebstoreExclusiveBundlePack();
}

bool BundlePackManager::IsStandardBundlePack(const Ptr<BundlePackMessage>& pack) {
    if (!pack) {
        return false;
    }
    const Ptr<BundlePackMessage> standard = GetStandardBundlePack();
    // Compared by id, since two messages may describe the same pack; the web store's variant, for
    // one, is fetched under another product id.
    return standard && standard->bundleId == pack->bundleId;
}

bool BundlePackManager::IsWebstoreExclusiveBundlePack(const Ptr<BundlePackMessage>& pack) const {
    const Ptr<StoreProduct> product = pack ? App::Store().GetProduct(pack->productId) : nullptr;
    return product && product->IsWebstoreExclusive();
}

// Not const, because looking up the current pack may start its window. The pause is tested first,
// so a popup that is not due leaves the user state alone.
bool BundlePackManager::CanShowPopup() {
    if (App::Config().IsRoomsBuild() || LastPopupTime() >= TimeUtils::Now() - kPopupPause) {
        return false;
    }
    const Ptr<BundlePackMessage> pack = GetCurrentBundlePack();
    const Ptr<StoreProduct> product = pack ? App::Store().GetProduct(pack->productId) : nullptr;
    return product && product->BaseProduct();
}

bool BundlePackManager::ShowPopupIfNeeded() {
    if (!CanShowPopup()) {
        return false;
    }
    // Noted before the dialog is presented, so that CanShowPopup already answers no while it is
    // open.
    SetLastPopupTime(static_cast<int>(TimeUtils::Now()));
    New<BundlePackViewController>(GetCurrentBundlePack())->Present();
    return true;
}

int64_t TimeLeft(const BundlePackMessage& pack) {
    const Ptr<UserStateMessage> user = BundlePackManager::Instance().User();
    if (!user || user->activeBundlePackID != pack.bundleId) {
        return 0;
    }
    // The start is widened to 64 bits before the sum. A start of 1000 and a duration of 600 leave
    // 150 at 1450, and 0 at 1700 rather than -100.
    return std::max<int64_t>(int64_t{user->bundlePackStartTime} + pack.duration - TimeUtils::Now(), 0);
}

bool IsStandardPack(const Ptr<BundlePackMessage>& pack) {
    return BundlePackManager::Instance().IsStandardBundlePack(pack);
}

bool IsWebstoreExclusive(const Ptr<BundlePackMessage>& pack) {
    return BundlePackManager::Instance().IsWebstoreExclusiveBundlePack(pack);
}

namespace {

/// The pack's contents, when the configuration still knows the pack.
void ThankForBundle(const std::string& productId, const std::string&, const Action<>& next) {
    if (const Ptr<BundlePackMessage> pack = App::Config().GetBundlePack(productId)) {
        // The dialog receives next and carries the chain on; without a pack to show, next is run
        // at once below, or the chain would stop here.
        New<BundlePackPurchasedViewController>(pack, next, false)->Present();
        return;
    }
    next.InvokeIfSet();
}

} // namespace

CONTRIBUTE(OrderCredits, 100, "bundle",
           {.kind = StoreProductType::Bundle, .credit = &CreditBundle, .thank = &ThankForBundle});

} // namespace velmora
