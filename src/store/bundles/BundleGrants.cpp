/*
 * Pays out the contents of a bundle that was bought or given. Both entry points look up the pack
 * before they change anything, then pass its contents to one shared loop together with a callback
 * that books the gems. That callback is where they differ: a purchase credits paid gems, a gift
 * lets the wallet earn them.
 */
#include "store/bundles/BundleGrants.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerWallet.h"
#include "engine/core/Strings.h"
#include "messages/app/AppStateMessage.h"
#include "messages/store/OfferMessages.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/boosts/BoostController.h"
#include "services/time/TimeUtils.h"
#include "store/BundleContent.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"

namespace velmora::BundleGrants {

namespace {

/// Logs `unknownText` when there is none.
Ptr<BundlePackMessage> FindPack(const std::string& productID, std::string_view unknownText, bool needsBaseProduct) {
    const Ptr<StoreProduct> product = App::Store().GetProduct(productID);
    if (!product || !product->IsBundle() || (needsBaseProduct && !product->BaseProduct())) {
        Log::Error(unknownText, productID);
        return nullptr;
    }
    Ptr<BundlePackMessage> pack = App::Config().GetBundlePack(product->ProductId);
    // The product's own id goes first; the base product's id is tried only when the configuration
    // has no pack under it and the base id is not blank.
    if (!pack && !Trim(product->BaseProductId).empty()) {
        pack = App::Config().GetBundlePack(product->BaseProductId);
    }
    if (!pack) {
        Log::Info(unknownText, productID);
    }
    return pack;
}

// Gems go to the caller's callback, because a purchase and a gift book them differently; other
// items go straight to the wallet under the given source.
void GrantContent(const BundlePackMessage& pack, const std::string& source, const std::function<void(int)>& grantGems) {
    for (const Ptr<BundlePackContentMessage>& entry : pack.content) {
        if (entry->itemId == AppConfig::GemItemId) {
            grantGems(Quantity(*entry));
        } else {
            UserWallet().ApplyReward(entry->itemId, Quantity(*entry), "earn", source);
        }
    }
    // Told once, after the loop, so that it finds the new quantities of all entries.
    BoostController::Instance().OnPuzzleItemsUpdatedExternally();
}

} // namespace

bool Purchase(const std::string& productID, bool realPurchase, const std::string& transactionId) {
    const Ptr<BundlePackMessage> pack = FindPack(productID, "Unknown Bundle ID: {0}", true);
    if (!pack) {
        return false;
    }
    AppUser& user = App::User();
    UserPurchases().RecordPurchase();
    if (ContainsText(productID, ".special")) {
        int& last = user.User()->lastSpecialPackPurchaseTime;
        // Takes the latest of the stored time, the device clock and the last known server time, so
        // the value does not move back: stored 1000, device 900 and server 1200 give 1200.
        // BundlePackManager measures its pause between special packs from it.
        last = std::max({last, static_cast<int>(TimeUtils::UnixTime()), user.State()->lastKnownServerTime});
    }
    const char* source = PlayerPurchases::PurchaseSource(realPurchase);
    const auto details =
        PlayerPurchases::ForProduct(ClientEventData("earn", source, "bundle"), productID, transactionId);
    // Capturing by reference is enough, since GrantContent calls the lambda before it returns.
    GrantContent(*pack, source, [&](int gems) { UserPurchases().CreditPaidGems(gems, details); });
    return true;
}

bool GrantFreeGift(const std::string& productID, const std::string& giftId) {
    const Ptr<BundlePackMessage> pack = FindPack(productID, "Unknown Free Gift Bundle ID: {0}", false);
    if (!pack) {
        return false;
    }
    AppUser& user = App::User();
    // The gift's id takes the place that a transaction id has in a purchase.
    const auto details = PlayerPurchases::ForProduct(ClientEventData("earn", "webFreeGift"), productID, giftId);
    GrantContent(*pack, "webFreeGift", [&](int gems) { UserWallet().EarnGems(gems, false, details); });
    ++user.User()->revision;
    return true;
}

} // namespace velmora::BundleGrants
