/*
 * Keeps the record of what the player has bought, in the saved player. A gem purchase first marks
 * the player as a payer, then pays the gems through the wallet and adds them to the bought total.
 * Products and orders are recorded by separate calls, which the purchase methods here do not make.
 * Lookups and the product and order records tolerate a player who has not loaded, whereas
 * recording a purchase or counting gems needs one.
 */
#include "config/player/PlayerPurchases.h"

#include "config/player/AppUserFields.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/DictionaryExtensions.h"
#include "messages/app/AppStateMessage.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

constexpr int kGemsPerDollar = 120;
/// The place of the product id among a wallet event's details.
constexpr int kProductIdDetail = 7;
/// Far more orders than a player makes between two syncs with a second device.
constexpr size_t kCreditedOrdersKept = 200;

// Any purchase also ends the bundle pack on offer, by clearing its id and start time, and raises
// the revision of the saved player.
void RecordPurchaseOf(UserStateMessage& user) {
    user.activeBundlePackID = 0;
    user.bundlePackStartTime = 0;
    user.SetFlag(UserFlags::Payer, true);
    user.lastPurchaseTime = static_cast<int>(TimeUtils::ServerTimeNow());
    ++user.revision;
}

// Returns a reference to one of its arguments, so the result must not outlive the strings passed
// in.
const std::string& BaseKey(const std::string& productId, const std::string& baseProductId) {
    return baseProductId.empty() ? productId : baseProductId;
}

} // namespace

const char* PlayerPurchases::PurchaseSource(bool realPurchase) {
    return realPurchase ? "iap" : "fakeIAP";
}

// The details are taken by value, so the caller's own object stays as it was.
ClientEventData PlayerPurchases::ForProduct(ClientEventData details, const std::string& productId,
                                            const std::string& transactionId) {
    return details.Set(kProductIdDetail, productId).SetNotes(transactionId);
}

void PlayerPurchases::RecordPurchase() {
    RecordPurchaseOf(*User());
}

void PlayerPurchases::CreditPaidGems(int gems, const ClientEventData& details) {
    // The wallet changes the balance; the count that follows is a running total of gems bought,
    // which feeds the revenue estimate. Neither step records the purchase, so a caller has to do
    // that beforehand.
    Owner().Wallet().EarnGems(gems, true, details);
    CountCreditedGems(gems);
}

void PlayerPurchases::CountCreditedGems(int gems) {
    User()->creditedGems += gems;
}

void PlayerPurchases::PurchaseGems(const std::string& productId, int gems, bool realPurchase,
                                   const std::string& transactionID, const std::string& type) {
    // Must stay ahead of the credit, because the payer flag has to be set when the wallet reports
    // the gems.
    RecordPurchase();
    const ClientEventData details("earn", PurchaseSource(realPurchase), type, gems);
    CreditPaidGems(gems, ForProduct(details, productId, transactionID));
}

void PlayerPurchases::PurchaseNonGemItem() {
    RecordPurchase();
}

bool PlayerPurchases::IsPayer() const {
    return HasFlag(UserFlags::Payer);
}

int PlayerPurchases::CreditedGems() const {
    return Read(&UserStateMessage::creditedGems);
}

int PlayerPurchases::TotalRevenue() const {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    // A server figure of 0 counts as unknown and falls back to the estimate. The division drops
    // fractions: 600 credited gems give 5 dollars, and 119 give 0.
    return config && config->totalRevenue > 0 ? config->totalRevenue : CreditedGems() / kGemsPerDollar;
}

int PlayerPurchases::SuggestedIapPrice() const {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    // Without a configuration the suggestion is 1.
    return config ? config->suggestedIapPrice : 1;
}

void PlayerPurchases::AddPurchasedProductId(const std::string& productId) {
    // Nothing is counted for an empty id or before the player has loaded.
    if (User() && !productId.empty()) {
        IncrementOrSet(User()->purchasedProductIds, productId);
    }
}

int PlayerPurchases::ProductIdPurchasedCount(const std::string& productId) const {
    return User() ? GetValueOrDefault(User()->purchasedProductIds, productId) : 0;
}

void PlayerPurchases::AddPurchasedBaseProductId(const std::string& productId, const std::string& baseProductId) {
    // The key is empty only when both ids are, and then nothing is counted.
    if (const std::string& key = BaseKey(productId, baseProductId); User() && !key.empty()) {
        IncrementOrSet(User()->purchasedBaseProductIds, key);
    }
}

int PlayerPurchases::BaseProductIdPurchasedCount(const std::string& productId, const std::string& baseProductId) const {
    // Uses the same key rule as the counting above; the two must agree, or a product without a
    // base id would be counted under one key and looked up under another.
    return User() ? GetValueOrDefault(User()->purchasedBaseProductIds, BaseKey(productId, baseProductId)) : 0;
}

int PlayerPurchases::LastPurchaseTime() const {
    return Read(&UserStateMessage::lastPurchaseTime);
}

void PlayerPurchases::SetLastPurchaseTime(int time) {
    Write(&UserStateMessage::lastPurchaseTime, time);
}

int PlayerPurchases::PurchaseCount() const {
    return Read(&UserStateMessage::purchaseCount);
}

// Stores the count as given; `RecordPurchase` does not raise it, so the caller does the adding.
void PlayerPurchases::SetPurchaseCount(int count) {
    Write(&UserStateMessage::purchaseCount, count);
}

bool PlayerPurchases::IsOrderCredited(const std::string& orderId) const {
    // The list is searched from end to end, which its limited length keeps cheap.
    return User() && !orderId.empty() &&
           std::ranges::find(User()->creditedOrderIds, orderId) != User()->creditedOrderIds.end();
}

void PlayerPurchases::AddCreditedOrder(const std::string& orderId) {
    // Leaving out an order already listed keeps duplicates from using up places in the limited
    // list.
    if (!User() || orderId.empty() || IsOrderCredited(orderId)) {
        return;
    }
    std::vector<std::string>& orders = User()->creditedOrderIds;
    orders.push_back(orderId);
    if (orders.size() > kCreditedOrdersKept) {
        // New orders go to the back, so the oldest are dropped from the front: at 201 entries, one
        // goes. The size check is also what keeps `end() - kCreditedOrdersKept` inside the list.
        // `IsOrderCredited` knows only the orders kept here.
        orders.erase(orders.begin(), orders.end() - kCreditedOrdersKept);
    }
}

// The list returned is a copy, as with the other two stores' lists below. Adding or removing
// entries reaches the saved player only when the list is passed back to the setter, which replaces
// the whole of it.
std::vector<Ptr<GooglePurchaseMessage>> PlayerPurchases::PendingGooglePurchases() const {
    return Read(&UserStateMessage::pendingGooglePurchases);
}

void PlayerPurchases::SetPendingGooglePurchases(std::vector<Ptr<GooglePurchaseMessage>> purchases) {
    Write(&UserStateMessage::pendingGooglePurchases, std::move(purchases));
}

std::vector<Ptr<WebstorePurchaseMessage>> PlayerPurchases::PendingWebstorePurchases() const {
    return Read(&UserStateMessage::pendingWebPurchases);
}

void PlayerPurchases::SetPendingWebstorePurchases(std::vector<Ptr<WebstorePurchaseMessage>> purchases) {
    Write(&UserStateMessage::pendingWebPurchases, std::move(purchases));
}

std::vector<Ptr<StoreKitTransactionMessage>> PlayerPurchases::PendingIOSTransactions() const {
    return Read(&UserStateMessage::pendingIOSTransactions);
}

void PlayerPurchases::SetPendingIOSTransactions(std::vector<Ptr<StoreKitTransactionMessage>> transactions) {
    Write(&UserStateMessage::pendingIOSTransactions, std::move(transactions));
}

} // namespace velmora
