/*
 * Credits what the player buys or is given and keeps the purchase history in the save. A paid
 * purchase finds its content first where it has to, then records the purchase, and only then adds
 * gems and items. Paid gems also raise creditedGems, from which revenue is estimated when the user
 * configuration gives none. The rest counts purchases by product, remembers credited orders and
 * holds each store's pending purchases.
 */
#include "config/player/AppUser.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "config/game/AppConfig.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Strings.h"
#include "messages/app/AppStateMessage.h"
#include "messages/store/OfferMessages.h"
#include "piggybank/PiggyBankManager.h"
#include "puzzle/boosts/BoostController.h"
#include "quests/UpdateQuestProgress.h"
#include "services/time/TimeUtils.h"
#include "store/BundleContent.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"

namespace velmora {

namespace {

// Serves to turn credited gems into an estimate of revenue; see TotalRevenue.
constexpr int kGemsPerDollar = 120;
/// The place of the product id among a wallet event's details.
constexpr int kProductIdDetail = 7;
/// Far more orders than a player makes between two syncs with a second device.
constexpr size_t kCreditedOrdersKept = 200;

const char* Source(bool realPurchase) {
    return realPurchase ? "iap" : "fakeIAP";
}

// Takes the details by value, so the caller's own copy keeps its product id and notes unchanged.
ClientEventData ForProduct(ClientEventData details, const std::string& productId, const std::string& transactionId) {
    return details.Set(kProductIdDetail, productId).SetNotes(transactionId);
}

/// Logs `unknownText` when there is none.
Ptr<BundlePackMessage> FindPack(const std::string& productID, std::string_view unknownText, bool needsBaseProduct) {
    const Ptr<StoreProduct> product = App::Store().GetProduct(productID);
    // Paid bundles must have a base product, while free gifts pass false and do without one.
    if (!product || !product->IsBundle() || (needsBaseProduct && !product->BaseProduct())) {
        Log::Error(unknownText, productID);
        return nullptr;
    }
    Ptr<BundlePackMessage> pack = App::Config().GetBundlePack(product->ProductId);
    // The product's own pack comes first. The base product's pack stands in only when there is
    // none, so a variant without a pack of its own gets the base's content.
    if (!pack && !Trim(product->BaseProductId).empty()) {
        pack = App::Config().GetBundlePack(product->BaseProductId);
    }
    if (!pack) {
        Log::Info(unknownText, productID);
    }
    return pack;
}

// Both steps belong together: gems added without raising creditedGems would be missing from the
// revenue estimate. Free gifts call EarnGems directly for that reason.
void CreditPaidGems(AppUser& user, int gems, const ClientEventData& details) {
    user.EarnGems(gems, true, details);
    user.User()->creditedGems += gems;
}

// Gems go to the caller's function, since paid and free gems are booked differently. All other
// items are applied here in the same way for both.
void GrantContent(AppUser& user, const BundlePackMessage& pack, const std::string& source,
                  const std::function<void(int)>& grantGems) {
    for (const Ptr<BundlePackContentMessage>& entry : pack.content) {
        if (entry->itemId == AppConfig::GemItemId) {
            grantGems(Quantity(*entry));
        } else {
            user.ApplyReward(entry->itemId, Quantity(*entry), "earn", source);
        }
    }
    // Told once after the whole pack, not after each item.
    BoostController::Instance().OnPuzzleItemsUpdatedExternally();
}

/// Comes before any gems are added, so that even the first purchase is reported as a payer's.
void RecordPurchase(UserStateMessage& user) {
    // Any purchase recorded here clears the active bundle pack and its start time.
    user.activeBundlePackID = 0;
    user.bundlePackStartTime = 0;
    user.SetFlag(UserFlags::Payer, true);
    user.lastPurchaseTime = static_cast<int>(TimeUtils::ServerTimeNow());
    ++user.revision;
}

// Returns a reference to one of its arguments, so the result must not outlive them.
const std::string& BaseKey(const std::string& productId, const std::string& baseProductId) {
    return baseProductId.empty() ? productId : baseProductId;
}

} // namespace

// An unknown product returns false before anything in the save has changed. Once the pack is
// found, the purchase is recorded first and the content follows.
bool AppUser::PurchaseBundle(const std::string& productID, bool realPurchase, const std::string& transactionId) {
    const Ptr<BundlePackMessage> pack = FindPack(productID, "Unknown Bundle ID: {0}", true);
    if (!pack) {
        return false;
    }
    RecordPurchase(*User());
    if (ContainsText(productID, ".special")) {
        int& last = User()->lastSpecialPackPurchaseTime;
        // The latest of three times, so a device clock that was set back cannot move it to an
        // earlier one: with 500 stored, a clock at 400 and a server time of 450, it stays 500.
        last = std::max({last, static_cast<int>(TimeUtils::UnixTime()), State()->lastKnownServerTime});
    }
    const auto details = ForProduct(ClientEventData("earn", Source(realPurchase), "bundle"), productID, transactionId);
    GrantContent(*this, *pack, Source(realPurchase), [&](int gems) { CreditPaidGems(*this, gems, details); });
    return true;
}

// Unlike a purchase, a gift sets no payer flag and no purchase time, and its gems stay out of
// creditedGems.
bool AppUser::GrantFreeGiftBundle(const std::string& productID, const std::string& giftId) {
    const Ptr<BundlePackMessage> pack = FindPack(productID, "Unknown Free Gift Bundle ID: {0}", false);
    if (!pack) {
        return false;
    }
    const auto details = ForProduct(ClientEventData("earn", "webFreeGift"), productID, giftId);
    GrantContent(*this, *pack, "webFreeGift", [&](int gems) { EarnGems(gems, false, details); });
    // RecordPurchase raises the revision for purchases; a gift does not pass through it and so
    // does this itself.
    ++User()->revision;
    return true;
}

void AppUser::PurchaseGems(const std::string& productId, int gems, bool realPurchase, const std::string& transactionID,
                           const std::string& type) {
    RecordPurchase(*User());
    const ClientEventData details("earn", Source(realPurchase), type, gems);
    CreditPaidGems(*this, gems, ForProduct(details, productId, transactionID));
}

bool AppUser::PurchasePiggyBank(const std::string& productId, PiggyBankType type, bool realPurchase,
                                const std::string& transactionID) {
    const Ptr<PiggyBankEventMessage> bank = PiggyBankManager::Instance().GetActivePiggyBankEvent(type);
    const Ptr<UserPiggyBankMessage> savings = bank ? PiggyBankManager::UserPiggyBank(*bank) : nullptr;
    // Without an active bank of this type, or without the player's savings in it, nothing is
    // recorded or credited.
    if (!savings) {
        Log::Error("There is no {0} piggy bank to credit for {1}", type, productId);
        return false;
    }
    RecordPurchase(*User());
    const ClientEventData details("earn", Source(realPurchase), "piggy", savings->gems, type,
                                  savings->piggyBankCounter);
    // The amount and the details are read from the savings, so this comes before the bank is
    // redeemed.
    CreditPaidGems(*this, savings->gems, ForProduct(details, productId, transactionID));
    PiggyBankManager::Redeem(*bank);
    UpdateQuestProgress::PiggyBankPurchased();
    return true;
}

// Adds the pack's total to creditedGems only. It puts no gems in the player's balance and does not
// call RecordPurchase.
void AppUser::PurchaseDailyGemPack(const DailyGemPackMessage& pack) {
    User()->creditedGems += pack.TotalGemReward();
}

void AppUser::PurchaseNonGemItem() {
    RecordPurchase(*User());
}

bool AppUser::IsPayer() const {
    return HasFlag(UserFlags::Payer);
}

int AppUser::CreditedGems() const {
    return Read(&UserStateMessage::creditedGems);
}

int AppUser::TotalRevenue() const {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    // A total above zero from the user configuration wins. Otherwise the credited gems are divided
    // in whole numbers: 600 gems give 5, and 599 give 4.
    return config && config->totalRevenue > 0 ? config->totalRevenue : CreditedGems() / kGemsPerDollar;
}

int AppUser::SuggestedIapPrice() const {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return config ? config->suggestedIapPrice : 1;
}

void AppUser::AddPurchasedProductId(const std::string& productId) {
    if (User() && !productId.empty()) {
        IncrementOrSet(User()->purchasedProductIds, productId);
    }
}

int AppUser::ProductIdPurchasedCount(const std::string& productId) const {
    return User() ? GetValueOrDefault(User()->purchasedProductIds, productId) : 0;
}

void AppUser::AddPurchasedBaseProductId(const std::string& productId, const std::string& baseProductId) {
    // A product without a base is counted under its own id. BaseProductIdPurchasedCount builds its
    // key in the same way, and the two must stay alike for the counts to be found.
    if (const std::string& key = BaseKey(productId, baseProductId); User() && !key.empty()) {
        IncrementOrSet(User()->purchasedBaseProductIds, key);
    }
}

int AppUser::BaseProductIdPurchasedCount(const std::string& productId, const std::string& baseProductId) const {
    return User() ? GetValueOrDefault(User()->purchasedBaseProductIds, BaseKey(productId, baseProductId)) : 0;
}

int AppUser::LastPurchaseTime() const {
    return Read(&UserStateMessage::lastPurchaseTime);
}

// Before the player has loaded the time is silently dropped, as with the other setters here that
// go through Write.
void AppUser::SetLastPurchaseTime(int time) {
    Write(&UserStateMessage::lastPurchaseTime, time);
}

int AppUser::PurchaseCount() const {
    return Read(&UserStateMessage::purchaseCount);
}

void AppUser::SetPurchaseCount(int count) {
    Write(&UserStateMessage::purchaseCount, count);
}

// PurchaseBundle and PurchaseGems do not ask this themselves, so the check is up to whoever calls
// them.
bool AppUser::IsOrderCredited(const std::string& orderId) const {
    return User() && !orderId.empty() &&
           std::ranges::find(User()->creditedOrderIds, orderId) != User()->creditedOrderIds.end();
}

void AppUser::AddCreditedOrder(const std::string& orderId) {
    if (!User() || orderId.empty() || IsOrderCredited(orderId)) {
        return;
    }
    std::vector<std::string>& orders = User()->creditedOrderIds;
    orders.push_back(orderId);
    if (orders.size() > kCreditedOrdersKept) {
        // New orders go to the back, so the front holds the oldest: the 201st order pushes out the
        // first. An order that has dropped out no longer counts as credited.
        orders.erase(orders.begin(), orders.end() - kCreditedOrdersKept);
    }
}

// Gives a copy of the list, empty before the player has loaded. Adding or removing entries reaches
// the save only through SetPendingGooglePurchases; the lists for the web store and iOS work the
// same way.
std::vector<Ptr<GooglePurchaseMessage>> AppUser::PendingGooglePurchases() const {
    return Read(&UserStateMessage::pendingGooglePurchases);
}

// Replaces the whole list, so pass the entries that are to stay as well.
void AppUser::SetPendingGooglePurchases(std::vector<Ptr<GooglePurchaseMessage>> purchases) {
    Write(&UserStateMessage::pendingGooglePurchases, std::move(purchases));
}

std::vector<Ptr<WebstorePurchaseMessage>> AppUser::PendingWebstorePurchases() const {
    return Read(&UserStateMessage::pendingWebPurchases);
}

void AppUser::SetPendingWebstorePurchases(std::vector<Ptr<WebstorePurchaseMessage>> purchases) {
    Write(&UserStateMessage::pendingWebPurchases, std::move(purchases));
}

std::vector<Ptr<StoreKitTransactionMessage>> AppUser::PendingIOSTransactions() const {
    return Read(&UserStateMessage::pendingIOSTransactions);
}

void AppUser::SetPendingIOSTransactions(std::vector<Ptr<StoreKitTransactionMessage>> transactions) {
    Write(&UserStateMessage::pendingIOSTransactions, std::move(transactions));
}

} // namespace velmora
