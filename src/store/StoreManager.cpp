/*
 * Drives purchases through Google Play billing, from the inventory query to the consumed order.
 * Purchase and ProcessOnePendingPurchase open a transaction by setting the handler, the open flag
 * and the cached product id, and Answer closes it. Bought orders go into the pending list, which
 * is mirrored into the user state, before CreditPurchase grants them. The order there is fixed:
 * grant and save, drop from the pending list, then consume, so that a kill in between leaves an
 * order that can be picked up again and is not granted twice.
 */
#include "store/StoreManager.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/bridges/AttributionManager.h"
#include "app/control/AppController.h"
#include "app/control/ApplicationController.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerPurchases.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "messages/app/AppStateMessage.h"
#include "messages/store/PurchaseMessages.h"
#include "platform/SocialLoginSdk.h"
#include "services/time/TimeUtils.h"
#include "store/OrderCredits.h"
#include "store/StoreTicks.h"

namespace velmora {
namespace {

using GoogleIAB::ResponseCode;

Global<StoreManager> instance;

// PurchaseMessages::IsCancel accepts none of these four texts, so Product::Purchase passes them to
// its error callback and not to its cancel callback.
constexpr char kBusyText[] = "We're processing another transaction. Please try again later.";
constexpr char kNoBillingText[] = "Billing is not supported. Please log back into Google Play and try again.";
constexpr char kCreditFailedText[] = "credit failed";
constexpr char kAlreadyCreditedText[] = "already credited";
/// How long a bad purchase report waits for a late success report, in 100-ns ticks, and how often it looks.
constexpr int64_t kLateSuccessTicks = 1'000'000;
// The wait is 1,000,000 ticks of 100 ns, or 0.1 seconds, so a poll every 0.05 seconds looks about
// twice.
constexpr float kLateSuccessPollSeconds = 0.05f;
/// The share of the price that the store passes on.
constexpr double kRevenueShare = 0.7;

// A revenue mark whose event goes out once per player. The flag is a single bit of the player's
// UAFlags that records the sending, so two marks must not share a bit.
struct PayerMilestone {
    const char* eventName;
    int flag;
    int revenue;
};

constexpr PayerMilestone kPayerMilestones[] = {{"af_payer_event_1", 256, 1},
                                               {"af_payer_event_5", 512, 5},
                                               {"af_payer_event_10", 1024, 10},
                                               {"af_payer_event_20", 2048, 20}};
constexpr int kFirstCountedPurchase = 2;
constexpr int kLastCountedPurchase = 10;

// Turns a purchase into the form that is saved with the user; FromMessage is its inverse. A field
// has to be carried by both, or it is lost on the next start. The state is saved as the raw
// OriginalPurchaseState, not as the value that PurchaseState() answers.
Ptr<GooglePurchaseMessage> ToMessage(const GoogleIABPurchase& purchase) {
    const auto message = New<GooglePurchaseMessage>();
    message->packageName = purchase.PackageName;
    message->orderId = purchase.OrderId;
    message->productId = purchase.ProductId;
    message->developerPayload = purchase.DeveloperPayload;
    message->type = purchase.Type;
    message->purchaseTime = purchase.PurchaseTime;
    message->purchaseState = purchase.OriginalPurchaseState;
    message->purchaseToken = purchase.PurchaseToken;
    message->signature = purchase.Signature;
    message->originalJson = purchase.OriginalJson;
    return message;
}

Ptr<GoogleIABPurchase> FromMessage(const GooglePurchaseMessage& message) {
    return New<GoogleIABPurchase>(GoogleIABPurchase{.PackageName = message.packageName,
                                                    .OrderId = message.orderId,
                                                    .ProductId = message.productId,
                                                    .DeveloperPayload = message.developerPayload,
                                                    .Type = message.type,
                                                    .PurchaseTime = message.purchaseTime,
                                                    .OriginalPurchaseState = message.purchaseState,
                                                    .PurchaseToken = message.purchaseToken,
                                                    .Signature = message.signature,
                                                    .OriginalJson = message.originalJson});
}

// Gives two decimals: a price of 4.99 at a share of 0.7 is 3.493 and is sent as 3.49.
std::string Money(double value) {
    return Format("{0:F2}", value);
}

void LogAppEventsPurchase(const Product& product, const GoogleIABPurchase& purchase) {
    const SocialLoginSdk::Purchase logged{.amount = product.NumericPrice() * kRevenueShare,
                                          .currency = product.CurrencyCode,
                                          .parameters = {{"Content ID", product.ProductId},
                                                         {"Product Title", product.Title},
                                                         {"Currency", product.CurrencyCode},
                                                         {"Description", product.Description},
                                                         {"Transaction identifier", purchase.OrderId}}};
    if (SocialLoginSdk::IsInitialized()) {
        return SocialLoginSdk::LogPurchase(logged);
    }
    // The SDK may finish starting after this function has returned, so the lambda holds its own
    // copy of the record. It asks again whether the SDK is initialized, and a start that did not
    // succeed logs nothing.
    SocialLoginSdk::Init([logged] {
        if (SocialLoginSdk::IsInitialized()) {
            SocialLoginSdk::LogPurchase(logged);
        }
    });
}

} // namespace

StoreManager& StoreManager::Instance() {
    return *instance;
}

// The handlers are attached before Init, so that no event raised while billing starts is missed.
StoreManager::StoreManager() {
    GoogleIAB::BillingEvents& events = GoogleIAB::Events();
    events.BillingSupportedEvent += Bind(this, &StoreManager::OnBillingSupported);
    events.BillingConfigLoadedEvent += Bind(this, &StoreManager::OnBillingConfigLoaded);
    events.QueryInventorySucceededEvent += Bind(this, &StoreManager::OnQuerySucceeded);
    events.QueryInventoryFailedEvent += Bind(this, &StoreManager::OnQueryFailed);
    events.PurchaseSucceededEvent += Bind(this, &StoreManager::OnPurchaseSucceeded);
    events.PurchaseFailedEvent += Bind(this, &StoreManager::OnPurchaseFailed);
    events.ConsumePurchaseSucceededEvent += Bind(this, &StoreManager::OnConsumeSucceeded);
    events.ConsumePurchaseFailedEvent += Bind(this, &StoreManager::OnConsumeFailed);
    GoogleIAB::Init();
}

// Takes off each handler that the constructor attached; one left behind would be called on a
// destroyed object. An event added there needs its line here.
StoreManager::~StoreManager() {
    GoogleIAB::BillingEvents& events = GoogleIAB::Events();
    events.BillingSupportedEvent -= Bind(this, &StoreManager::OnBillingSupported);
    events.BillingConfigLoadedEvent -= Bind(this, &StoreManager::OnBillingConfigLoaded);
    events.QueryInventorySucceededEvent -= Bind(this, &StoreManager::OnQuerySucceeded);
    events.QueryInventoryFailedEvent -= Bind(this, &StoreManager::OnQueryFailed);
    events.PurchaseSucceededEvent -= Bind(this, &StoreManager::OnPurchaseSucceeded);
    events.PurchaseFailedEvent -= Bind(this, &StoreManager::OnPurchaseFailed);
    events.ConsumePurchaseSucceededEvent -= Bind(this, &StoreManager::OnConsumeSucceeded);
    events.ConsumePurchaseFailedEvent -= Bind(this, &StoreManager::OnConsumeFailed);
}

// Null until an inventory answer, or SetupFakeProducts, has listed the product.
Ptr<Product> StoreManager::GetProduct(const std::string& productId) const {
    for (const Ptr<Product>& product : _products) {
        if (product->ProductId == productId) {
            return product;
        }
    }
    return nullptr;
}

void StoreManager::Fetch() {
    if (_fetching) {
        return;
    }
    // Billing is not ready, so the request is remembered and OnBillingSupported repeats it. This
    // comes before the cooldown is stamped, or the repeated call would be turned away by it.
    if (!_billingSupported) {
        _fetchPending = true;
        return;
    }
    const int64_t now = TimeUtils::Now();
    // A call within the cooldown is dropped, not postponed: after a fetch at 100, one at 109 does
    // nothing and one at 110 goes out.
    if (now < _lastFetchTime + kFetchCooldown) {
        return;
    }
    _lastFetchTime = now;
    // Stays set until OnQuerySucceeded or OnQueryFailed clears it, and calls in the meantime are
    // dropped. It is set before the query, so that an answer given within the call is not
    // overwritten.
    _fetching = true;
    std::vector<std::string> productIds;
    for (const StoreProductMessage& row : AppConfig::androidServerProducts()) {
        productIds.push_back(row.productId);
    }
    GoogleIAB::QueryInventory(productIds);
}

void StoreManager::Purchase(const std::string& productId, PurchaseHandler callback) {
    // The refusal goes straight to the new callback. Answer would close the transaction that is
    // already open and use up its handler.
    if (_transactionOpen) {
        return callback.InvokeIfSet(false, "", kBusyText);
    }
    if (!_billingSupported) {
        return callback.InvokeIfSet(false, "", kNoBillingText);
    }
    // The handler, the open flag and the cached id must all be in place before the store is asked,
    // because the event handlers use them to match a report to this transaction.
    _purchaseHandler = std::move(callback);
    _transactionOpen = true;
    TrackIAPFunnelEvent(productId, "purchase");
    _cachedProductId = productId;
    GoogleIAB::PurchaseProduct(productId);
}

// Loads the list from the user state on first use; from then on the copy in memory is the one that
// counts. The reference points into the list that SetPendingPurchases replaces, so a caller that
// changes the list works on its own copy.
const std::vector<Ptr<GoogleIABPurchase>>& StoreManager::PendingPurchases() {
    if (!_pendingPurchases) {
        _pendingPurchases.emplace();
        if (App::State() && App::State()->user) {
            for (const Ptr<GooglePurchaseMessage>& saved : UserPurchases().PendingGooglePurchases()) {
                _pendingPurchases->push_back(FromMessage(*saved));
            }
        }
    }
    return *_pendingPurchases;
}

void StoreManager::SetPendingPurchases(std::vector<Ptr<GoogleIABPurchase>> purchases) {
    _pendingPurchases = std::move(purchases);
    // Without a loaded user the list is kept in memory only and nothing is saved.
    if (!App::State() || !App::State()->user) {
        return;
    }
    std::vector<Ptr<GooglePurchaseMessage>> saved;
    for (const Ptr<GoogleIABPurchase>& purchase : *_pendingPurchases) {
        saved.push_back(ToMessage(*purchase));
    }
    UserPurchases().SetPendingGooglePurchases(std::move(saved));
    AppController::SaveNowIfRunning();
}

void StoreManager::ProcessOnePendingPurchase(PurchaseHandler callback) {
    Log::Info("ProcessOnePendingPurchase");
    // As in Purchase, a refusal must leave the running transaction and its handler alone.
    if (_transactionOpen) {
        return callback.InvokeIfSet(false, "", "Transaction in Progress");
    }
    if (PendingPurchases().empty()) {
        return;
    }
    _purchaseHandler = std::move(callback);
    _transactionOpen = true;
    // Held by value: crediting removes this entry and replaces the whole list, which would leave a
    // reference into it dangling.
    const Ptr<GoogleIABPurchase> purchase = PendingPurchases().front();
    TrackIAPFunnelEvent(purchase->ProductId, "processPending", Concat(purchase->PurchaseState()),
                        Concat(purchase->PurchaseTime), purchase->OrderId);
    _cachedProductId = purchase->ProductId;
    CreditPurchase(purchase);
}

Ptr<Product> StoreManager::ProductForPurchase(const GoogleIABPurchase& purchase) const {
    return GetProduct(purchase.ProductId);
}

bool StoreManager::HasPendingPurchaseWhere(bool (StoreProduct::*matches)() const) {
    for (const Ptr<GoogleIABPurchase>& purchase : PendingPurchases()) {
        // A purchase whose product is not listed matches no kind, so it counts as absent here even
        // though it is pending.
        if (const Ptr<Product> product = ProductForPurchase(*purchase); product && ((*product).*matches)()) {
            return true;
        }
    }
    return false;
}

void StoreManager::TrackIAPFunnelEvent(const std::string& productId, const std::string& action,
                                       const std::string& purchaseState, const std::string& purchaseTime,
                                       const std::string& orderId, const std::string& status,
                                       const std::string& error) {
    // Reads the member directly, so that tracking an event does not itself load the list; before
    // the first load the count is 0.
    const int pending = _pendingPurchases ? static_cast<int>(_pendingPurchases->size()) : 0;
    Tracker::Instance().AddClientEvent("iapFunnel", productId, action, purchaseState, purchaseTime, TimeUtils::Now(),
                                       _billingSupported ? "True" : "False", orderId, status, error,
                                       GameState::Version(), StoreTicks::Now(), pending);
}

void StoreManager::SetupFakeProducts() {
    _products.clear();
    for (const StoreProductMessage& row : AppConfig::androidServerProducts()) {
        // The price is one below the tier plus 99 cents: tier 5 gives $4.99 and tier 1 gives
        // $0.99.
        _products.push_back(New<Product>(row, Format("${0}.99", row.priceTier - 1), "USD"));
    }
}

// Calls the callback directly and leaves the transaction, the pending list and the trackers alone.
// The product must be listed first, for instance by SetupFakeProducts.
void StoreManager::FakePurchase(const std::string& productId, PurchaseHandler callback) {
    const Ptr<Product> product = GetProduct(productId);
    if (!product) {
        return callback.InvokeIfSet(false, "", kCreditFailedText);
    }
    const std::string noOrder;
    if (!OrderCredits::Credit({.product = *product, .orderId = noOrder, .realPurchase = false})) {
        return callback.InvokeIfSet(false, "", kCreditFailedText);
    }
    callback.InvokeIfSet(true, productId, "");
}

void StoreManager::OnBillingSupported() {
    _billingSupported = true;
    if (_fetchPending) {
        Fetch();
        _fetchPending = false;
    }
}

void StoreManager::OnBillingConfigLoaded(const std::string& countryCode) {
    // A blank code leaves the stored country as it was.
    if (!Trim(countryCode).empty() && App::State()) {
        App::State()->storeCountryCode = countryCode;
    }
}

// Rebuilds both lists from the store's answer. A product needs a configured row and a store
// listing, so a row that the store does not know is left out, and the products keep the order of
// the configuration.
void StoreManager::OnQuerySucceeded(const GoogleIAB::Purchases& purchases, const GoogleIAB::Products& skus) {
    _products.clear();
    for (const StoreProductMessage& row : AppConfig::androidServerProducts()) {
        const auto sku = std::ranges::find(skus, row.productId, &GoogleIABSkuInfo::ProductId);
        if (sku != skus.end()) {
            _products.push_back(New<Product>(row, **sku));
        }
    }
    Log::Info("{0} Products Found", _products.size());

    std::vector<Ptr<GoogleIABPurchase>> bought;
    for (const Ptr<GoogleIABPurchase>& purchase : purchases) {
        if (purchase->PurchaseState() == GoogleIABPurchaseState::Purchased) {
            Log::Info("PurchaseState: {0}", purchase->OriginalPurchaseState);
            bought.push_back(purchase);
        }
    }
    // The store's list replaces the pending one outright and is not merged with it. It may bring
    // back an order that was credited but not yet consumed; CreditPurchase recognizes such an
    // order by its id.
    SetPendingPurchases(std::move(bought));
    Log::Info("{0} Transactions Found", PendingPurchases().size());
    _fetching = false;
}

// The products and pending purchases of the last good answer stay in use; only the flag is
// cleared, so that a later Fetch can run.
void StoreManager::OnQueryFailed(const std::string& error) {
    Log::Info("Product Query Failed: {0}", error);
    _fetching = false;
}

void StoreManager::OnPurchaseSucceeded(const GoogleIAB::Purchases& purchases) {
    // Set first, so that an AwaitLateSuccess still waiting ends without reporting a failure.
    _purchaseSuccessReceived = true;
    std::vector<Ptr<GoogleIABPurchase>> pending = PendingPurchases();
    for (const Ptr<GoogleIABPurchase>& purchase : purchases) {
        TrackIAPFunnelEvent(purchase->ProductId, "purchaseSucceeded", Concat(purchase->OriginalPurchaseState),
                            Concat(purchase->PurchaseTime), purchase->OrderId, Concat(purchase->PurchaseState()));
        // The same order may be reported more than once, so it is matched by order id. Two
        // purchases of one product have different orders and are both kept.
        const bool known = std::ranges::any_of(
            pending, [&](const Ptr<GoogleIABPurchase>& entry) { return entry->OrderId == purchase->OrderId; });
        if (purchase->PurchaseState() == GoogleIABPurchaseState::Purchased && !known) {
            pending.push_back(purchase);
        }
    }
    // Saved before anything is credited, so that a kill from here on still finds the purchase
    // pending at the next start.
    SetPendingPurchases(std::move(pending));

    // With no transaction waiting, the purchases stay in the list for ProcessOnePendingPurchase.
    if (!_transactionOpen || _cachedProductId.empty()) {
        return;
    }
    const auto bought = std::ranges::find(purchases, _cachedProductId, &GoogleIABPurchase::ProductId);
    if (bought == purchases.end()) {
        return;
    }
    const Ptr<GoogleIABPurchase>& purchase = *bought;
    // Payment is not complete, so nothing is granted and the order was not added to the list
    // above. The transaction still ends, with a message that callers treat as a cancel.
    if (purchase->PurchaseState() == GoogleIABPurchaseState::Pending) {
        TrackIAPFunnelEvent(purchase->ProductId, "pending", Concat(purchase->OriginalPurchaseState),
                            Concat(purchase->PurchaseTime), purchase->OrderId);
        _cachedProductId.clear();
        return Answer(false, "", PurchaseMessages::kProcessing);
    }
    CreditPurchase(purchase);
}

void StoreManager::OnPurchaseFailed(const std::string& error, ResponseCode response) {
    Log::Info("Purchase Failed: {0} response: {1}", error, response);
    // Only an unreadable report may be followed by a success; every other response is final and is
    // handled at once.
    if (response != ResponseCode::BadResponse) {
        return HandleFailedPurchase(response == ResponseCode::UserCanceled ? PurchaseMessages::kCancelled : error,
                                    response);
    }
    // Cleared before the wait starts; a success left over from an earlier purchase would otherwise
    // end it and hide this failure. The transaction stays open meanwhile.
    _purchaseSuccessReceived = false;
    ApplicationController::Instance().StartCoroutine(AwaitLateSuccess(error));
}

// The text is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first yield. Being static, it looks up the manager anew after
// each pause.
Routine StoreManager::AwaitLateSuccess(std::string error) {
    const int64_t start = StoreTicks::Now();
    while (StoreTicks::Now() - start < kLateSuccessTicks) {
        co_yield WaitForSeconds(kLateSuccessPollSeconds);
        if (Instance()._purchaseSuccessReceived) {
            co_return;
        }
    }
    Instance().HandleFailedPurchase(error, ResponseCode::BadResponse);
}

void StoreManager::HandleFailedPurchase(const std::string& error, ResponseCode response) {
    // Tracked before the id is cleared, as the event names the cached product.
    TrackIAPFunnelEvent(_cachedProductId, "purchaseFailed", "", "0", "", Concat(static_cast<int>(response)), error);
    _cachedProductId.clear();
    // A cancel passes its message on unchanged, because IsCancel compares the whole text. Other
    // errors are wrapped below, which also keeps them from being taken for a cancel.
    if (response == ResponseCode::UserCanceled) {
        return Answer(false, "", error);
    }
    // Asks for the inventory again, which refreshes the products and the purchases that the store
    // holds. The cooldown still applies, so this may do nothing.
    Fetch();
    Answer(false, "", Format("Invalid Transaction: {0} ({1})", error, static_cast<int>(response)));
}

void StoreManager::OnConsumeSucceeded(Ptr<GoogleIABPurchase> purchase) {
    TrackIAPFunnelEvent(purchase->ProductId, "consumeSucceeded", Concat(purchase->OriginalPurchaseState),
                        Concat(purchase->PurchaseTime), purchase->OrderId);
    // The store has forgotten the order, so nothing would bring the event back after a kill: it is saved at once.
    RemovePendingPurchase(*purchase);
    AppController::SaveNowIfRunning();
}

// The grant is not undone. The order stays recorded as credited, so if a later inventory lists it
// again, CreditPurchase consumes it without a second grant.
void StoreManager::OnConsumeFailed(const std::string& error) {
    Log::Info("Consume Failed: {0}", error);
    TrackIAPFunnelEvent(_cachedProductId, "consumeFailed", "", "", "", "", error);
}

// Grants a purchase unless its order was credited before, then drops it from the pending list and
// consumes it. An order met a second time skips the grant and the trackers but is still consumed,
// which finishes a consumption that had failed or been cut off.
void StoreManager::CreditPurchase(const Ptr<GoogleIABPurchase>& purchase) {
    // The transaction is matched by product id, since the order id does not exist yet when a
    // purchase is started.
    const bool forCaller = _transactionOpen && _cachedProductId == purchase->ProductId;
    const bool creditedBefore = UserPurchases().IsOrderCredited(purchase->OrderId);
    if (!creditedBefore) {
        const Ptr<Product> product = ProductForPurchase(*purchase);
        if (!product || !OrderCredits::Credit({.product = *product, .orderId = purchase->OrderId})) {
            // Without its product, or with nothing to grant, it stays pending and unconsumed for a later pass.
            Log::Error("The purchase of {0} cannot be credited yet", purchase->ProductId);
            if (forCaller) {
                _cachedProductId.clear();
                Answer(false, "", kCreditFailedText);
            }
            return;
        }
        // Runs only after a new credit, so an order met again is not reported twice. It has to
        // follow Credit, which raises the purchase count that is read there.
        NotifyTrackers(*product, *purchase);
    }
    // The credit is on disk by now, so the store may forget the order.
    RemovePendingPurchase(*purchase);
    GoogleIAB::ConsumeProduct(purchase->ProductId);
    if (forCaller) {
        // An order that was credited before brings nothing now, but the transaction that met it still ends.
        _cachedProductId.clear();
        // A new credit answers true with the product id and no message; an order credited before
        // answers false with no id and "already credited".
        Answer(!creditedBefore, creditedBefore ? "" : purchase->ProductId, creditedBefore ? kAlreadyCreditedText : "");
    }
}

// Reports a fresh purchase to the attribution and social SDKs. The af_purchase event carries the
// share of the price that is left after the store's cut, af_price the full price.
void StoreManager::NotifyTrackers(const Product& product, const GoogleIABPurchase& purchase) {
    AttributionManager& attribution = AttributionManager::Instance();
    const double price = product.NumericPrice();
    attribution.SendEvent("af_purchase", {{"af_currency", product.CurrencyCode},
                                          {"af_revenue", Money(price * kRevenueShare)},
                                          {"af_quantity", "1"},
                                          {"af_order_id", purchase.OrderId}});
    attribution.SendEvent("af_price", {{"af_currency", product.CurrencyCode},
                                       {"price", Money(price)},
                                       {"af_quantity", "1"},
                                       {"af_order_id", purchase.OrderId}});
    const int revenue = UserPurchases().TotalRevenue();
    for (const PayerMilestone& milestone : kPayerMilestones) {
        // Each mark that is reached and not yet flagged is sent, so one purchase can pass several.
        // At a revenue of 12 with none of the flags set, the events for 1, 5 and 10 go out, the
        // flags grow by 256 + 512 + 1024 = 1792, and 20 stays open.
        if ((UserAccount().UAFlags() & milestone.flag) == 0 && revenue >= milestone.revenue) {
            attribution.SendEvent(milestone.eventName, {{"total_revenue", Concat(revenue)}});
            UserAccount().SetUAFlags(UserAccount().UAFlags() | milestone.flag);
        }
    }
    // The count already includes this purchase. The second sends af_purchases_event_2 and the
    // tenth af_purchases_event_10; the first and those after the tenth send nothing.
    if (const int count = UserPurchases().PurchaseCount();
        count >= kFirstCountedPurchase && count <= kLastCountedPurchase) {
        attribution.SendEvent(Concat("af_purchases_event_", count), {{"total_purchases", Concat(count)}});
    }
    LogAppEventsPurchase(product, purchase);
}

// Edits a copy and hands it to SetPendingPurchases, which also saves it. An order that is not in
// the list changes nothing and causes no write.
void StoreManager::RemovePendingPurchase(const GoogleIABPurchase& purchase) {
    std::vector<Ptr<GoogleIABPurchase>> pending = PendingPurchases();
    const auto found = std::ranges::find(pending, purchase.OrderId, &GoogleIABPurchase::OrderId);
    if (found == pending.end()) {
        return;
    }
    pending.erase(found);
    SetPendingPurchases(std::move(pending));
}

// Closes the transaction before the handler runs, and moves the handler out of the member first.
// The handler may therefore start the next purchase itself without being refused as busy or having
// its new handler overwritten. Callers clear the cached id beforehand for the same reason:
// clearing it afterwards would wipe the id of that next purchase.
void StoreManager::Answer(bool success, const std::string& productId, const std::string& message) {
    _transactionOpen = false;
    std::exchange(_purchaseHandler, {}).InvokeIfSet(success, productId, message);
}

} // namespace velmora
