/*
 * Sells products through a browser checkout and credits what the web store's backend reports as
 * unconsumed. A fetch loads the catalog, then merges the backend's open orders into two lists,
 * paid purchases and free gifts. Purchase opens the checkout, the return of application focus
 * refreshes the lists, and the matching order is credited, consumed at the backend and dropped.
 * Gifts take a parallel path with a claim saved before the backend is asked, so that an
 * interrupted claim can be finished later. One purchase and one gift claim may be open at a time,
 * each ended by its own answer method.
 */
#include "store/StoreManagerWeb.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/backend/WebstoreClient.h"
#include "app/bridges/AttributionManager.h"
#include "app/control/AppController.h"
#include "app/control/ApplicationController.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerPurchases.h"
#include "core/events/LifecycleHelper.h"
#include "engine/app/Application.h"
#include "engine/app/Preferences.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Network.h"
#include "messages/app/AppStateMessage.h"
#include "messages/store/BundlePackMessages.h"
#include "messages/store/PurchaseMessages.h"
#include "messages/store/WebstoreMessages.h"
#include "messages/user/UserStateMessage.h"
#include "services/device/DeviceUtils.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"
#include "store/OrderCredits.h"
#include "store/StoreTicks.h"
#include "store/bundles/BundleGrants.h"
#include "store/shop/SmartCurrencyWebFreeGiftDialog.h"
#include "store/views/BundlePackPurchasedViewController.h"
#include "store/views/WebstoreFreeGiftRowButton.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/dialogs/ProcessingViewController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
/// The UTC day on which the gift's popup was last shown.
constexpr const char* kFreeGiftOfferedDayKey = "WebstoreFreeGiftOfferedDay";

Global<StoreManagerWeb> instance;

constexpr char kWebSuffix[] = "_web";
constexpr char kBusyText[] = "We're processing another transaction. Please try again later.";
constexpr char kUnexpectedText[] = "Unexpected error occurred.";
constexpr char kNoBrowserText[] = "The web store could not be opened. Please try again later.";
constexpr char kCreditFailedText[] = "credit failed";
constexpr char kAlreadyCreditedText[] = "already credited";
constexpr char kFakeOrderId[] = "fakePurchase";
// Both bounds are inclusive: the second to the tenth purchase are reported, the first and the
// eleventh are not.
constexpr int kFirstCountedPurchase = 2;
constexpr int kLastCountedPurchase = 10;

void StripEnding(std::string& id, std::string_view ending) {
    if (id.ends_with(ending)) {
        id.erase(id.size() - ending.size());
    }
}

// The saved form has no gift mark, so a record that goes through ToMessage and FromMessage loses
// isGift; RestoreFreeGiftClaims sets it again. A field added to one of the two functions must be
// added to the other, or it is lost on the next load.
Ptr<WebstorePurchaseMessage> ToMessage(const WebstorePurchaseRecordJson& record) {
    const auto message = New<WebstorePurchaseMessage>();
    message->orderId = record.orderId;
    message->productId = record.productId;
    message->usd = record.usd;
    message->createdTime = record.createdTime;
    message->flags = static_cast<int>(record.flags);
    return message;
}

Ptr<WebstorePurchaseRecordJson> FromMessage(const WebstorePurchaseMessage& message) {
    const auto record = New<WebstorePurchaseRecordJson>();
    record->orderId = message.orderId;
    record->productId = message.productId;
    record->usd = message.usd;
    record->createdTime = message.createdTime;
    record->flags = static_cast<PurchaseFlags>(message.flags);
    return record;
}

std::string FlagsText(const WebstorePurchaseRecordJson& record) {
    return Concat(static_cast<int>(record.flags));
}

bool HasUser() {
    return App::State() && App::State()->user;
}

/// The id under which a granted gift is recorded among the credited orders, apart from the web store's orders.
std::string GiftOrderKey(const WebstorePurchaseRecordJson& gift) {
    return "gift-" + gift.orderId;
}

} // namespace

bool StoreManagerWeb::giftPopupShownThisSession = false;

StoreManagerWeb& StoreManagerWeb::Instance() {
    return *instance;
}

// Brings the variants of an id to the one form that GetProduct compares. "gems_web_candy" loses
// "_candy" and stays "gems_web"; plain "gems" becomes "gems_web". The result ends in "_web", which
// none of the stripped endings match, so applying this twice changes nothing. A blank id is
// returned as it is, or it would turn into a bare "_web".
std::string StoreManagerWeb::SanitizedProductId(const std::string& productId) {
    if (Trim(productId).empty()) {
        return productId;
    }
    std::string id = productId;
    // Each ending is tried once, in this order: "gems_nge_candy" loses both, while
    // "gems_candy_nge" loses only "_nge", because "_candy" was tried before it stood at the end.
    for (const std::string_view ending : {"_candy", "_arctic", "_nge"}) {
        StripEnding(id, ending);
    }
    return id.ends_with(kWebSuffix) ? id : id + kWebSuffix;
}

StoreManagerWeb::StoreManagerWeb() {
    giftPopupShownThisSession = false;
    // Kept in a member because the destructor has to unregister the same handler that was
    // registered here.
    _focusHandler = Bind(this, &StoreManagerWeb::HandleApplicationFocus);
    LifecycleHelper::RegisterForApplicationFocus(_focusHandler);
    _deepLinkHandler = Bind(this, [this](std::string url) { HandleDeepLink(url); });
    Application::OnDeepLinkActivated() += _deepLinkHandler;
    // The link that opened the game came before anyone listened.
    if (!Application::AbsoluteURL().empty()) {
        HandleDeepLink(Application::AbsoluteURL());
    }
}

StoreManagerWeb::~StoreManagerWeb() {
    // At shutdown the helper may already be gone, and it is not to be reached then.
    if (LifecycleHelper::IsInstantiated()) {
        LifecycleHelper::UnRegisterForApplicationFocus(_focusHandler);
    }
}

// Starts at most one fetch at a time and none within the cooldown; a call refused for either
// reason answers false at once. With products already loaded and no reload asked for, the catalog
// is left alone and only the unconsumed purchases are refreshed.
void StoreManagerWeb::Fetch(bool reload, Action<bool> handler) {
    const int64_t now = TimeUtils::Now();
    if (_fetching || now < _lastFetchTime + kFetchCooldown) {
        return handler.InvokeIfSet(false);
    }
    // The request is remembered for ClientInitialized to repeat. _lastFetchTime is not touched
    // here, so the cooldown does not hold back that repeat.
    if (!WebstoreClient::Instance().Enabled()) {
        _fetchPending = true;
        return handler.InvokeIfSet(false);
    }
    // Set before the outcome is known, so a failed fetch starts the cooldown too.
    _lastFetchTime = now;
    _fetching = true;
    if (reload) {
        Log::Info("[Webstore] Reloading catalog...");
    } else if (!_products.empty()) {
        return RefreshPendingPurchases(Bind(this, [this](bool) {
            _fetching = false;
            GrantListedGifts();
        }));
    }
    FetchCatalog(std::move(handler));
}

// Loads the catalog from the backend, or from the saved state when there is no network. Each
// failure goes through the fail lambda, which clears _fetching; a path that left it set would
// block all later fetches.
void StoreManagerWeb::FetchCatalog(Action<bool> handler) {
    // The handler is captured by copy: the lambda outlives this call inside the catalog callback,
    // and the handler itself is moved away on the offline path.
    const auto fail = [this, handler](const std::string& message) {
        Log::Info(message);
        _fetching = false;
        handler.InvokeIfSet(false);
    };
    if (!Network::IsReachable()) {
        const Ptr<WebstoreMessage> saved = WebstoreClient::Instance().WebstoreState();
        if (!saved || saved->products.empty()) {
            return fail("[Webstore] Not internet and no cached products found.");
        }
        Log::Info("[Webstore] No internet, but cached products found. Loading from cache.");
        return ParseCatalogProducts(saved->products, std::move(handler));
    }
    std::vector<std::string> productIds;
    for (const StoreProductMessage& row : ServerProducts()) {
        productIds.push_back(row.productId);
    }
    WebstoreClient::Instance().GetCatalog(
        productIds, Bind(this, [this, handler, fail](Ptr<WebstoreCatalogResponseJson> reply) {
            if (!reply || !reply->success || reply->products.empty()) {
                return fail(Concat("[Webstore] Failed to fetch catalog: ",
                                   reply ? reply->errorMessage : std::string("null response")));
            }
            // The reply is saved whole, before any filtering, and is what the offline path above
            // reads.
            if (const Ptr<WebstoreMessage> saved = WebstoreClient::Instance().WebstoreState()) {
                saved->products = reply->products;
            }
            ParseCatalogProducts(reply->products, handler);
        }));
}

// Rebuilds the product list by pairing each catalog entry with its server row. An entry without
// the "_web" ending, or without a row, is left out, so the list may end up shorter than the
// catalog or empty.
void StoreManagerWeb::ParseCatalogProducts(const std::vector<Ptr<WebstoreProductMessage>>& products,
                                           Action<bool> handler) {
    // A reload replaces the list. Products that EnsureGiftWebProduct added go as well, and are
    // made again when a gift needs them.
    _products.clear();
    for (const Ptr<WebstoreProductMessage>& entry : products) {
        if (!entry->id.ends_with(kWebSuffix)) {
            continue;
        }
        // Server rows are matched without the ending: "gems_100_web" has 12 characters, the ending
        // has 4, and the first 8, "gems_100", are looked up.
        const std::string stripped = entry->id.substr(0, entry->id.size() - std::strlen(kWebSuffix));
        const auto& rows = ServerProducts();
        const auto row = std::ranges::find(rows, stripped, &StoreProductMessage::webstoreProductId);
        if (row != rows.end()) {
            _products.push_back(New<WebProduct>(*row, *entry));
        }
    }
    Log::Info("{0} Web Products Found", _products.size());
    for (const Ptr<WebProduct>& product : _products) {
        Log::Info(Concat(
            "[Webstore] Product: ID=", product->ProductId, ", ",
            Format("Title={0}, Price={1}, Amount={2}, ", product->Title, product->Price, product->Amount()),
            Format("Type={0}, PurchaseEnabled={1}", EnumName(product->ProductType()), product->PurchaseEnabled)));
    }
    // _fetching stays set until the purchases have come too, so no second fetch can overlap. The
    // result of the refresh is ignored: the catalog is loaded, and the handler hears true even if
    // the purchases could not be fetched.
    RefreshPendingPurchases(Bind(this, [this, handler](bool) {
        _fetching = false;
        GrantListedGifts();
        handler.InvokeIfSet(true);
    }));
}

void StoreManagerWeb::GrantListedGifts() {
    // A gift taken on its page while the game was closed, or killed before the player came back, is granted as soon
    // as the web store hears of it, as it is on the player's return from the page.
    if (!_pendingFreeGifts.empty()) {
        AppController::CheckPendingFreeGifts();
    }
}

// Repeats a fetch that was asked for while the client was disabled. The flag is cleared first, so
// the request is repeated once, and Fetch sets it again if need be.
void StoreManagerWeb::ClientInitialized() {
    if (_fetchPending && WebstoreClient::Instance().Enabled()) {
        _fetchPending = false;
        Fetch();
    }
}

// Offline or with the client disabled no catalog is on its way, so the answer is false even though
// the list is empty.
bool StoreManagerWeb::IsWaitingForCatalog() const {
    return Network::IsReachable() && WebstoreClient::Instance().Enabled() && _products.empty();
}

const std::vector<StoreProductMessage>& StoreManagerWeb::ServerProducts() const {
    return AppConfig::androidServerProducts();
}

// Takes any variant of the id, as "gems", "gems_candy" and "gems_web" all lead to the product
// "gems_web". Gives null for a blank id and for any product while the catalog is not loaded, so
// callers have to check.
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

// The text that goes to the checkout with the product. A favor package is named by its amount of
// gems, another single product by its title, and a bundle by its pack's name, followed by the gems
// when the pack contains any. An unknown product gives an empty title, which does not stop the
// checkout.
std::string StoreManagerWeb::CheckoutTitle(const std::string& productId) const {
    const Ptr<WebProduct> product = GetProduct(SanitizedProductId(productId));
    if (!product) {
        return "";
    }
    if (!product->IsBundle()) {
        return product->IsFavorPackage()
                   ? LocalizeCount("REWARD_ITEM:GEMS_QUANTITY", product->Amount(),
                                   LocalizationManager::Instance().GetStringForNumber(product->Amount()))
                   : product->Title;
    }
    // A pack is named as its card names it, with the gems that the web store credits.
    const Ptr<BundlePackMessage> pack = App::Config().GetBundlePack(product->ProductId);
    const std::string name =
        LocalizationManager::Instance().GetStringWithBackup(pack ? pack->nameKey : "", product->Title, false);
    // Without a pack the iterator is an empty one that only gives the expression its type. The
    // test below asks for the pack first, so this iterator is neither compared nor dereferenced.
    const auto gems = pack ? std::ranges::find(pack->content, AppConfig::GemItemId, &BundlePackContentMessage::itemId)
                           : std::vector<Ptr<BundlePackContentMessage>>::const_iterator{};
    if (!pack || gems == pack->content.end()) {
        return name;
    }
    const int amount = (*gems)->quantity;
    return Concat(
        name, ": ",
        LocalizeCount("REWARD_ITEM:GEMS_QUANTITY", amount, LocalizationManager::Instance().GetStringForNumber(amount)));
}

// Opens the checkout in the browser and leaves the transaction open. It ends in one of three ways:
// a failure to start, the player leaving the wait, or CompleteCheckout after the return to the
// game. The first two answer from here.
void StoreManagerWeb::Purchase(const std::string& productId, PurchaseHandler callback) {
    // The refusals up to the assignment of _purchaseHandler call the callback directly. Answer
    // would close the transaction that is already running and hand its handler this call's
    // failure.
    if (_transactionOpen) {
        if (!callback) {
            return;
        }
        Log::Error("[Webstore] Purchase Error: We're processing another transaction. Please try again later.");
        return callback(false, "", kBusyText);
    }
    if (Trim(productId).empty()) {
        Log::Error("[WebStore] Cannot start purchase: productId is missing.");
        return callback.InvokeIfSet(false, "", kUnexpectedText);
    }
    if (!WebstoreClient::Instance().DirectCartEnabled()) {
        Log::Error("[WebStore] Cannot start purchase: Webstore direct cart is not enabled.");
        return callback.InvokeIfSet(false, "", kUnexpectedText);
    }
    // Both are set before the request goes out, because every later outcome ends in Answer, which
    // clears them together.
    _purchaseHandler = std::move(callback);
    _transactionOpen = true;
    TrackIAPFunnelEvent(productId, "purchase");
    ProcessingViewController::Present();
    WebstoreClient::Instance().Checkout(
        productId, CheckoutTitle(productId), Bind(this, [this, productId](Ptr<WebstoreCheckoutResponseJson> reply) {
            if (!reply || !reply->success || Trim(reply->checkoutUrl).empty() || Trim(reply->basketId).empty()) {
                Log::Error("Failed to get checkout URL or basket");
                ProcessingViewController::Dismiss();
                return Answer(false, "", "Unable to start purchase. Please try again later.");
            }
            // The purchase waits for the player to come back from the browser; with no browser, there is nothing to
            // wait for.
            if (!DeviceUtils::Instance().OpenURL(reply->checkoutUrl)) {
                ProcessingViewController::Dismiss();
                return Answer(false, "", kNoBrowserText);
            }
            // Set only once the browser has opened, so that a focus change while the checkout is
            // still being requested does not count as the player's return.
            _pendingProductIdForFocusCheck = productId;
            // The checkout may stay open in the browser for as long as the player likes: the back key leaves the wait,
            // and the return to the game credits what was paid, once, as for any order that waits, with its thanks.
            ProcessingViewController::LetBackLeave(Bind(this, [this, productId] {
                TrackIAPFunnelEvent(productId, "OnPurchaseLeftWaiting");
                // With the id cleared, the next focus takes the general branch of
                // HandleApplicationFocus, which looks through all pending purchases and does not
                // wait for this one.
                _pendingProductIdForFocusCheck.clear();
                Answer(false, "", PurchaseMessages::kProcessing);
            }));
        }));
}

// The return to the game is the signal that a checkout may be over. With a checkout awaited, the
// refresh leads to CompleteCheckout; otherwise, on a connected client, it leads to the general
// check for pending purchases.
void StoreManagerWeb::HandleApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        return;
    }
    if (!_pendingProductIdForFocusCheck.empty()) {
        Log::Info(
            Format("[Webstore] Handling Application focus to check for \"{0}\" purchase completion. Has focus: {1}",
                   _pendingProductIdForFocusCheck, hasFocus));
        // Taken out before the refresh starts, so a second focus event during the request does not
        // complete the same checkout again.
        const std::string awaited = std::exchange(_pendingProductIdForFocusCheck, {});
        // The result of the refresh is not looked at: even after a failed request the transaction
        // has to end, or each later purchase would be refused as busy.
        return RefreshPendingPurchases(Bind(this, [this, awaited](bool) { CompleteCheckout(awaited); }));
    }
    if (WebstoreClient::Instance().IsConnected()) {
        RefreshPendingPurchases([](bool) { AppController::CheckPendingPurchases(); });
    }
}

// Looks for an order of the awaited product among the pending ones and credits it. Orders are
// matched by product and not by order id, since the checkout's basket id is not kept. No match
// means that the player came back without a known payment, and the purchase is answered as
// cancelled.
void StoreManagerWeb::CompleteCheckout(const std::string& productId) {
    const std::string awaited = SanitizedProductId(productId);
    for (const Ptr<WebstorePurchaseRecordJson>& record : PendingPurchases()) {
        if (SanitizedProductId(record->productId) == awaited) {
            ProcessingViewController::Dismiss();
            return CreditPurchase(record);
        }
    }
    ProcessingViewController::Dismiss();
    // The player may have left the wait while the refresh was running; that has already answered
    // the callback, and nothing is reported twice.
    if (_transactionOpen) {
        TrackIAPFunnelEvent(productId, "OnPurchaseCancelled");
        Answer(false, "", PurchaseMessages::kCancelled);
    }
}

void StoreManagerWeb::HandleDeepLink(const std::string& url) {
    Log::Info(Concat("[Webstore] Deep link activated: ", url));
}

// Loads the saved list on first use; the optional tells "not loaded yet" from "loaded and empty".
// The reference is to the live list, which SetPendingPurchases replaces, so code that changes the
// list works on a copy.
const std::vector<Ptr<WebstorePurchaseRecordJson>>& StoreManagerWeb::PendingPurchases() {
    if (!_pendingPurchases) {
        _pendingPurchases.emplace();
        if (HasUser()) {
            for (const Ptr<WebstorePurchaseMessage>& saved : UserPurchases().PendingWebstorePurchases()) {
                _pendingPurchases->push_back(FromMessage(*saved));
            }
        }
    }
    return *_pendingPurchases;
}

// The one place where a changed list is stored: in memory, in the user's purchases and, through
// the save, beyond the session. Without a user the list lives in memory only.
void StoreManagerWeb::SetPendingPurchases(std::vector<Ptr<WebstorePurchaseRecordJson>> purchases) {
    _pendingPurchases = std::move(purchases);
    if (!HasUser()) {
        return;
    }
    std::vector<Ptr<WebstorePurchaseMessage>> saved;
    for (const Ptr<WebstorePurchaseRecordJson>& record : *_pendingPurchases) {
        saved.push_back(ToMessage(*record));
    }
    UserPurchases().SetPendingWebstorePurchases(std::move(saved));
    AppController::SaveNowIfRunning();
}

// Merges the backend's unconsumed orders into the two local lists. Nothing is removed here: an
// order missing from the reply stays until it is credited or dropped. On a failed reply both lists
// stay as they were and onComplete hears false.
void StoreManagerWeb::RefreshPendingPurchases(Action<bool> onComplete) {
    WebstoreClient::Instance().GetUnconsumedPurchases(
        Bind(this, [this, onComplete](Ptr<WebstoreUnconsumedPurchasesResponseJson> reply) {
            if (!reply || !reply->success) {
                Log::Info(Concat("[Webstore] Failed to fetch unconsumed purchases: ",
                                 reply ? reply->errorMessage : std::string("null response")));
                return onComplete.InvokeIfSet(false);
            }
            for (const Ptr<WebstorePurchaseRecordJson>& record : reply->purchases) {
                if (record->isGift) {
                    AddOrUpdatePendingFreeGift(record);
                } else {
                    AddOrUpdatePendingPurchase(record);
                }
            }
            // Gifts with a saved claim go back into the list even if the reply does not name them,
            // so that a claim whose outcome never arrived is asked about again.
            RestoreFreeGiftClaims();
            onComplete.InvokeIfSet(true);
        }));
}

// Keyed by order id, so repeated refreshes do not duplicate an order. With A and B pending, a
// reply of B and C replaces B in its place and puts C in front, giving C, A, B.
void StoreManagerWeb::AddOrUpdatePendingPurchase(const Ptr<WebstorePurchaseRecordJson>& record) {
    std::vector<Ptr<WebstorePurchaseRecordJson>> pending = PendingPurchases();
    const auto found = std::ranges::find(pending, record->orderId, &WebstorePurchaseRecordJson::orderId);
    if (found != pending.end()) {
        *found = record;
    } else {
        pending.insert(pending.begin(), record);
    }
    SetPendingPurchases(std::move(pending));
}

void StoreManagerWeb::RemovePendingPurchase(const WebstorePurchaseRecordJson& record) {
    std::vector<Ptr<WebstorePurchaseRecordJson>> pending = PendingPurchases();
    std::erase_if(pending,
                  [&](const Ptr<WebstorePurchaseRecordJson>& entry) { return entry->orderId == record.orderId; });
    SetPendingPurchases(std::move(pending));
}

// Credits the order at the front of the list, which is the one added last. With nothing pending
// the callback is dropped without a call, unlike in ProcessOnePendingFreeGift, so the caller has
// to check first if it waits for an answer.
void StoreManagerWeb::ProcessOnePendingPurchase(PurchaseHandler callback) {
    Log::Info("[Webstore] ProcessOnePendingPurchase");
    if (_transactionOpen) {
        if (callback) {
            Log::Error("[Webstore] Purchase Error: Transaction in Progress");
            callback(false, "", "Transaction in Progress");
        }
        return;
    }
    if (PendingPurchases().empty()) {
        return;
    }
    // A copy of the pointer, not a reference into the list: crediting replaces the list while the
    // record is still in use.
    const Ptr<WebstorePurchaseRecordJson> record = PendingPurchases().front();
    TrackIAPFunnelEvent(record->productId, "processPending", FlagsText(*record), record->orderId);
    _purchaseHandler = std::move(callback);
    _transactionOpen = true;
    CreditPurchase(record);
}

// Grants one order, then has the backend consume it, then drops it from the list. The order of
// these steps matters: an order consumed before its credit would be lost if the game died in
// between, while one credited but not consumed only comes back and is recognised. Also runs with
// no transaction open, when Answer finds no handler to call.
void StoreManagerWeb::CreditPurchase(const Ptr<WebstorePurchaseRecordJson>& record) {
    const Ptr<WebProduct> product = GetProduct(record->productId);
    // Dropped locally but not consumed, so a later refresh that still lists the order brings it
    // back, perhaps with a catalog that knows the product.
    if (!product) {
        Breadcrumbs::ReportError(
            Concat("[Webstore] CreditUser: Unknown productId ", SanitizedProductId(record->productId)));
        ProcessingViewController::Dismiss();
        Answer(false, "", kCreditFailedText);
        return RemovePendingPurchase(*record);
    }
    // Guards against granting twice. The consume request below has no callback, so its failure
    // goes unnoticed here; the order then returns with a later refresh, skips the grant and is
    // consumed again.
    const bool creditedBefore = UserPurchases().IsOrderCredited(record->orderId);
    if (!creditedBefore) {
        TrackIAPFunnelEvent(product->ProductId, "creditUser", FlagsText(*record), record->orderId, "True");
        if (!OrderCredits::Credit({.product = *product, .orderId = record->orderId})) {
            // With nothing to grant it stays pending, and unconsumed at the backend, for a later pass.
            ProcessingViewController::Dismiss();
            return Answer(false, "", kCreditFailedText);
        }
        NotifyTrackers();
    }
    // The credit is on disk by now, so the backend may forget the order.
    WebstoreClient::Instance().ConsumePurchase(record->orderId, nullptr);
    RemovePendingPurchase(*record);
    // An order that was credited before brings nothing now, but the transaction that met it still ends.
    if (creditedBefore) {
        return Answer(false, "", kAlreadyCreditedText);
    }
    Answer(true, product->ProductId, "");
}

// Runs only after a new credit, so an order met again does not repeat an event. A count of 3 sends
// "af_purchases_event_3" with a total of "3".
void StoreManagerWeb::NotifyTrackers() {
    if (const int count = UserPurchases().PurchaseCount();
        count >= kFirstCountedPurchase && count <= kLastCountedPurchase) {
        AttributionManager::Instance().SendEvent(Concat("af_purchases_event_", count),
                                                 {{"total_purchases", Concat(count)}});
    }
}

// An order whose product is not in the catalog is passed over, so before the catalog is loaded the
// answer is false even with orders pending.
bool StoreManagerWeb::HasPendingPurchaseWhere(bool (StoreProduct::*matches)() const) {
    for (const Ptr<WebstorePurchaseRecordJson>& record : PendingPurchases()) {
        if (const Ptr<WebProduct> product = GetProduct(record->productId); product && ((*product).*matches)()) {
            return true;
        }
    }
    return false;
}

void StoreManagerWeb::TrackIAPFunnelEvent(const std::string& productId, const std::string& action,
                                          const std::string& purchaseState, const std::string& transactionId,
                                          const std::string& status, const std::string& error,
                                          const std::string& data) {
    // Reads the optional directly, because PendingPurchases() would load the list as a side effect
    // of tracking. A list not loaded yet is reported as 0.
    const int pending = _pendingPurchases ? static_cast<int>(_pendingPurchases->size()) : 0;
    Tracker::Instance().AddClientEvent("iapFunnel", productId, action, purchaseState, nullptr, TimeUtils::Now(),
                                       nullptr, transactionId, status, error, GameState::Version(), StoreTicks::Now(),
                                       pending, nullptr, data);
}

void StoreManagerWeb::FakeCreditUser(const std::string& productId, PurchaseHandler callback) {
    const Ptr<WebProduct> product = GetProduct(productId);
    if (!product) {
        return Log::Error(Concat("[Webstore] CreditUser: Unknown productId ", SanitizedProductId(productId)));
    }
    const std::string noOrder;
    TrackIAPFunnelEvent(product->ProductId, "creditUser", "0", noOrder, "True");
    // An empty order id and realPurchase set to false mark this as a credit with no order behind
    // it. It passes by _transactionOpen and the backend, and the callback is called directly.
    const bool credited = OrderCredits::Credit({.product = *product, .orderId = noOrder, .realPurchase = false});
    RemovePendingFakePurchase(product->ProductId);
    callback.InvokeIfSet(credited, credited ? product->ProductId : "", credited ? "" : kCreditFailedText);
}

// Only entries with the fake order id are removed, so a real order of the same product stays. The
// id passed in has to be in its sanitized form already, as a product's own ProductId is.
void StoreManagerWeb::RemovePendingFakePurchase(const std::string& productId) {
    std::vector<Ptr<WebstorePurchaseRecordJson>> pending = PendingPurchases();
    std::erase_if(pending, [&](const Ptr<WebstorePurchaseRecordJson>& entry) {
        return entry->orderId == kFakeOrderId && SanitizedProductId(entry->productId) == productId;
    });
    SetPendingPurchases(std::move(pending));
}

bool StoreManagerWeb::ShowFreeGift() {
    if (AppConfig::DEBUG_WEBSTORE_FREE_GIFT()) {
        return true;
    }
    // The gift is claimed on its page: without a browser its Claim could only fail, wherever it is offered.
    const Ptr<WebstoreMessage> saved = WebstoreClient::Instance().WebstoreState();
    return saved && !saved->freeGiftProductId.empty() && WebstoreClient::Instance().IsCommunityPageHostReachable() &&
           DeviceUtils::Instance().CanOpenURL();
}

// Seconds until the next gift, which comes at the UTC midnight after the last claim and not 24
// hours later. 0 means that no wait is left or that nothing was claimed yet.
int64_t StoreManagerWeb::FreeGiftCooldown() const {
    constexpr int64_t kMillisecondsPerSecond = 1000;
    const Ptr<WebstoreMessage> saved = WebstoreClient::Instance().WebstoreState();
    if (!saved || saved->freeGiftLastClaimedMs <= 0) {
        return 0;
    }
    const int64_t claimed = saved->freeGiftLastClaimedMs / kMillisecondsPerSecond;
    // A claim at 90000 s falls on day 1, so the next midnight is 2 * 86400 = 172800. At 100000 s
    // the wait is 72800 s, and from 172800 s on it is 0.
    const int64_t nextMidnight = (claimed / kSecondsPerDay + 1) * kSecondsPerDay;
    return std::max<int64_t>(0, nextMidnight - TimeUtils::UnixTime());
}

bool StoreManagerWeb::ShowWebstoreFreeGiftPopupIfNeeded() {
    // A day's gift is offered once that day, however often the game starts; the shop's row keeps it in reach.
    const int today = static_cast<int>(TimeUtils::UnixTime() / kSecondsPerDay);
    // The default of -1 matches no current day, so a player who has never seen the popup passes
    // this test.
    if (!ShowFreeGift() || FreeGiftCooldown() >= 1 || giftPopupShownThisSession ||
        Preferences::GetInt(kFreeGiftOfferedDayKey, -1) == today) {
        return false;
    }
    // Both marks are set before the dialog opens: one holds for this session, the other is kept in
    // the preferences and holds for the rest of the UTC day.
    giftPopupShownThisSession = true;
    Preferences::SetInt(kFreeGiftOfferedDayKey, today);
    SmartCurrencyWebFreeGiftDialog::Present();
    return true;
}

void StoreManagerWeb::OpenCommunityGiftPage() {
    const Ptr<WebstoreMessage> saved = WebstoreClient::Instance().WebstoreState();
    if (!saved || saved->communityPageUrl.empty()) {
        Log::Warning("[Webstore] OpenCommunityGiftPage called with no communityPageUrl set");
        return ShowGiftPageUnopened();
    }
    if (!WebstoreClient::Instance().IsCommunityPageHostReachable()) {
        Log::Warning("[Webstore] OpenCommunityGiftPage skipped: host not DNS-reachable");
        return ShowGiftPageUnopened();
    }
    if (!DeviceUtils::Instance().OpenURL(saved->communityPageUrl)) {
        return ShowGiftPageUnopened();
    }
    // Set only when the browser has really opened; ShowGiftGranted reads it to tell a gift the
    // player is waiting for from one that arrives by itself.
    _giftPageOpened = true;
}

void StoreManagerWeb::ShowGiftGranted(Ptr<BundlePackMessage> pack) {
    // Back from the page, the player waits for the gift. A grant that comes by itself, as at the start for a gift
    // claimed while the game was closed, came over the splash, where it was lost, or over whatever the home had just
    // opened, such as the daily bonus; it waits for the home's popups unless the home has nothing open.
    const bool homeIsFree = ApplicationController::IsInstantiated() &&
                            ApplicationController::Instance().State() == ApplicationControllerState::Home &&
                            !ViewPresentationManager::Instance().IsPresenting();
    // The exchange stands first so that it runs in either case. Behind the || it would be skipped
    // when the home is free, and the flag left set would make a later grant pass for an awaited
    // one.
    if (std::exchange(_giftPageOpened, false) || homeIsFree) {
        New<BundlePackPurchasedViewController>(std::move(pack), nullptr, true)->Present();
        return;
    }
    // Only the dialog is put off, the gift itself is already granted. There is one slot, so a
    // further unseen gift takes the place of the earlier one.
    _grantedGiftUnseen = std::move(pack);
}

// Shows the dialog that ShowGiftGranted put off and empties the slot, so it comes up once. True
// tells the caller that something was presented.
bool StoreManagerWeb::ShowGrantedGiftIfNeeded() {
    if (!_grantedGiftUnseen) {
        return false;
    }
    New<BundlePackPurchasedViewController>(std::exchange(_grantedGiftUnseen, nullptr), nullptr, true)->Present();
    return true;
}

void StoreManagerWeb::ShowGiftPageUnopened() {
    // The gift is claimed on its page, so a Claim that opens nothing would leave the player wondering where it went.
    MessageViewController::Present(
        {.header = Localize("DIALOG:HEADER_FAILURE"), .message = Localize("WEBSHOP:FREE_GIFT_PAGE_UNOPENED")});
}

// Same merge by order id as for purchases, but this list is held in memory only. What outlasts the
// session is the saved claim, from which RestoreFreeGiftClaims refills it.
void StoreManagerWeb::AddOrUpdatePendingFreeGift(const Ptr<WebstorePurchaseRecordJson>& record) {
    const auto found = std::ranges::find(_pendingFreeGifts, record->orderId, &WebstorePurchaseRecordJson::orderId);
    if (found != _pendingFreeGifts.end()) {
        *found = record;
    } else {
        _pendingFreeGifts.insert(_pendingFreeGifts.begin(), record);
    }
}

void StoreManagerWeb::RemovePendingFreeGift(const WebstorePurchaseRecordJson& record) {
    std::erase_if(_pendingFreeGifts,
                  [&](const Ptr<WebstorePurchaseRecordJson>& entry) { return entry->orderId == record.orderId; });
}

// Starts the claim of the gift at the front of the list. The two refusals call the callback
// directly and leave _claimOpen alone, since AnswerGift would end a claim that is still running.
void StoreManagerWeb::ProcessOnePendingFreeGift(PurchaseHandler callback) {
    Log::Info("[Webstore] ProcessOnePendingFreeGift");
    if (_claimOpen) {
        return callback.InvokeIfSet(false, "", "Gift claim already in progress");
    }
    if (_pendingFreeGifts.empty()) {
        return callback.InvokeIfSet(false, "", "no pending gifts");
    }
    const Ptr<WebstorePurchaseRecordJson> gift = _pendingFreeGifts.front();
    TrackFreeGiftFunnelEvent(gift->productId, "processPending", FlagsText(*gift), gift->orderId);
    _giftHandler = std::move(callback);
    _claimOpen = true;
    ConsumeFreeGift(gift);
}

// Checks everything the grant needs before the backend is asked, because a gift consumed there and
// impossible to grant here would be lost. A gift's product may be missing from the catalog, so it
// is built from the server rows on the second try.
void StoreManagerWeb::ConsumeFreeGift(const Ptr<WebstorePurchaseRecordJson>& gift) {
    const std::string sanitizedId = SanitizedProductId(gift->productId);
    Ptr<WebProduct> product = GetProduct(sanitizedId);
    if (!product) {
        EnsureGiftWebProduct(sanitizedId);
        product = GetProduct(sanitizedId);
    }
    if (!product) {
        return AbortFreeGiftFlow(*gift, "unknownProduct", sanitizedId);
    }
    if (!product->IsBundle()) {
        return AbortFreeGiftFlow(*gift, "unsupportedType", product->ProductId);
    }
    // The pack may be listed under the product's own id or under its base id; CreditFreeGift looks
    // in the same two places.
    const bool hasPack = App::Config().GetBundlePack(product->ProductId) ||
                         (!product->BaseProductId.empty() && App::Config().GetBundlePack(product->BaseProductId));
    if (!hasPack) {
        return AbortFreeGiftFlow(*gift, "missingBundle", product->ProductId);
    }
    TrackFreeGiftFunnelEvent(gift->productId, "consume", FlagsText(*gift), gift->orderId);
    // Has to be read before RememberFreeGiftClaim, which adds this very claim and would make the
    // answer true for every gift.
    const bool claimedBefore = IsFreeGiftClaimed(*gift);
    // Saved before the request goes out. If the game dies before the reply, the next run finds the
    // claim and knows that the consumption was its own.
    RememberFreeGiftClaim(*gift);
    WebstoreClient::Instance().ConsumeFreeGift(
        gift->orderId, Bind(this, [this, gift, product, claimedBefore](Ptr<WebstoreFreeGiftConsumeResponseJson> reply) {
            OnFreeGiftConsumed(gift, product, reply, claimedBefore);
        }));
}

// Decides by the reply whether the gift is granted, was settled earlier or is given up. The order
// of the cases matters: alreadyConsumed is looked at before success, so a gift consumed earlier is
// granted only if this save had a claim for it and no record of the grant.
void StoreManagerWeb::OnFreeGiftConsumed(const Ptr<WebstorePurchaseRecordJson>& gift, const Ptr<WebProduct>& product,
                                         const Ptr<WebstoreFreeGiftConsumeResponseJson>& reply, bool claimedBefore) {
    const std::string& productId = gift->productId;
    const std::string state = FlagsText(*gift);
    if (!reply) {
        // The backend may have taken the claim all the same, so it is kept for a later pass to ask again.
        TrackFreeGiftFunnelEvent(productId, "consumeResult", state, gift->orderId, "failure", "nullResponse");
        return AbortFreeGiftFlow(*gift, "nullResponse", "korrin returned null");
    }
    const std::string consumed = reply->alreadyConsumed ? "True" : "False";
    // For order 77, the first run saves the claim, the backend consumes it and the game dies. The
    // next run gets alreadyConsumed, finds the old claim but no credited "gift-77", and grants the
    // gift now.
    if (reply->alreadyConsumed && claimedBefore && !UserPurchases().IsOrderCredited(GiftOrderKey(*gift))) {
        // Claimed by a run that died before it could grant the gift.
        TrackFreeGiftFunnelEvent(productId, "consumeResultDuplicate", state, gift->orderId, "success", "", "",
                                 consumed);
        return CreditFreeGift(*gift, *product);
    }
    // Either the gift was granted here before or this save had no earlier claim for it, so nothing
    // is granted. The claim still ends as a success, and the cooldown and the shop's row are
    // brought up to date.
    if (reply->alreadyConsumed) {
        ForgetFreeGiftClaim(*gift);
        TrackFreeGiftFunnelEvent(productId, "consumeResultDuplicate", state, gift->orderId, "success", "", "",
                                 consumed);
        MarkFreeGiftClaimedLocally(*gift);
        RemovePendingFreeGift(*gift);
        AppController::SaveNowIfRunning();
        WebstoreFreeGiftRowButton::ReconfigureAll();
        return AnswerGift(true, productId, "");
    }
    // The backend's number is compared as text with the order id, so 41 does not match "42". An id
    // of 0 skips the check.
    if (reply->success && reply->id != 0 && Concat(reply->id) != gift->orderId) {
        const std::string message = Format("resp.id={0} orderId={1}", reply->id, gift->orderId);
        TrackFreeGiftFunnelEvent(productId, "consumeResult", state, gift->orderId, "failure", "idMismatch", message,
                                 consumed);
        // Forgotten before the abort, as otherwise the next refresh would restore the gift from
        // its claim.
        ForgetFreeGiftClaim(*gift);
        return AbortFreeGiftFlow(*gift, "idMismatch", message);
    }
    // A reply that names no product is accepted; one that does has to name it exactly as the
    // gift's record does, without sanitizing.
    if (reply->success && (reply->productId.empty() || reply->productId == productId)) {
        TrackFreeGiftFunnelEvent(productId, "consumeResult", state, gift->orderId, "success", "", "", consumed);
        return CreditFreeGift(*gift, *product);
    }
    // What remains of the successful replies names a different product, and the gift is not
    // granted on such a reply.
    if (reply->success) {
        const std::string message = Concat("resp=", reply->productId, " expected=", productId);
        TrackFreeGiftFunnelEvent(productId, "consumeResult", state, gift->orderId, "failure", "productMismatch",
                                 message, consumed, reply->productId);
        ForgetFreeGiftClaim(*gift);
        return AbortFreeGiftFlow(*gift, "productMismatch", message);
    }
    TrackFreeGiftFunnelEvent(productId, "consumeResult", state, gift->orderId, "failure", "korrinError",
                             reply->errorMessage, consumed);
    ForgetFreeGiftClaim(*gift);
    AbortFreeGiftFlow(*gift, "korrinError", reply->errorMessage);
}

// Adds a product for a gift that the catalog does not list, built from its server row. The price
// gets a currency and nothing else. Without a matching row nothing is added, and ConsumeFreeGift
// finds that out by asking GetProduct again.
void StoreManagerWeb::EnsureGiftWebProduct(const std::string& sanitizedId) {
    if (Trim(sanitizedId).empty() || GetProduct(sanitizedId)) {
        return;
    }
    for (const StoreProductMessage& row : ServerProducts()) {
        if (row.webstoreProductId == sanitizedId || row.productId == sanitizedId) {
            WebstoreProductMessage entry;
            entry.id = sanitizedId;
            entry.price = New<WebstorePriceMessage>();
            entry.price->currency = "USD";
            _products.push_back(New<WebProduct>(row, entry));
            return;
        }
    }
}

// Grants a gift whose claim the backend has confirmed, and ends the claim. The changes to the
// user's state come first, one save follows them, and the dialog, the row and the callback come
// last, so that they find the finished state.
void StoreManagerWeb::CreditFreeGift(const WebstorePurchaseRecordJson& gift, const WebProduct& product) {
    TrackFreeGiftFunnelEvent(gift.productId, "creditUser", FlagsText(gift), gift.orderId, "success");
    MarkFreeGiftClaimedLocally(gift);
    RemovePendingFreeGift(gift);
    // The second guard against a double grant: a gift already recorded under its key skips the
    // grant and the dialog but is still cleared away and answered as a success.
    const bool grantedBefore = UserPurchases().IsOrderCredited(GiftOrderKey(gift));
    const bool granted = !grantedBefore && BundleGrants::GrantFreeGift(product.ProductId, gift.orderId);
    if (granted) {
        UserPurchases().AddCreditedOrder(GiftOrderKey(gift));
    } else if (!grantedBefore) {
        Log::Error("[Webstore] The free gift {0} has no pack", product.ProductId);
    }
    // The grant, its record and the end of the claim reach the disk together.
    ForgetFreeGiftClaim(gift);
    OrderCredits::WriteSave();
    if (granted) {
        Ptr<BundlePackMessage> pack = App::Config().GetBundlePack(product.ProductId);
        if (!pack && !product.BaseProductId.empty()) {
            pack = App::Config().GetBundlePack(product.BaseProductId);
        }
        ShowGiftGranted(std::move(pack));
    }
    WebstoreFreeGiftRowButton::ReconfigureAll();
    AnswerGift(true, product.ProductId, "");
}

// Moves the start of the cooldown without waiting for the backend to report it. With no saved web
// store state there is nowhere to note it, and nothing happens.
void StoreManagerWeb::MarkFreeGiftClaimedLocally(const WebstorePurchaseRecordJson& gift) {
    constexpr int64_t kMillisecondsPerSecond = 1000;
    const Ptr<WebstoreMessage> saved = WebstoreClient::Instance().WebstoreState();
    if (!saved) {
        return;
    }
    // Record times are in seconds and the saved value in milliseconds: 1700000000 becomes
    // 1700000000000. A record without a time, as 0, counts as claimed now.
    const int64_t claimed = (gift.createdTime < 1 ? TimeUtils::Now() : gift.createdTime) * kMillisecondsPerSecond;
    // The later time wins, so an old gift settled late does not shorten the wait that a newer one
    // started.
    saved->freeGiftLastClaimedMs = std::max(saved->freeGiftLastClaimedMs, claimed);
}

// Stores the claim once per order and saves at once. Without a user nothing is stored, and the
// gift then has no claim to be recovered by.
void StoreManagerWeb::RememberFreeGiftClaim(const WebstorePurchaseRecordJson& gift) {
    if (!HasUser() || IsFreeGiftClaimed(gift)) {
        return;
    }
    App::State()->user->claimedFreeGifts.push_back(ToMessage(gift));
    OrderCredits::WriteSave();
}

// Changes the state in memory only; the claim is gone from the disk with the next save.
void StoreManagerWeb::ForgetFreeGiftClaim(const WebstorePurchaseRecordJson& gift) {
    if (HasUser()) {
        std::erase_if(App::State()->user->claimedFreeGifts,
                      [&](const Ptr<WebstorePurchaseMessage>& claim) { return claim->orderId == gift.orderId; });
    }
}

bool StoreManagerWeb::IsFreeGiftClaimed(const WebstorePurchaseRecordJson& gift) const {
    return HasUser() &&
           std::ranges::find(App::State()->user->claimedFreeGifts, gift.orderId, &WebstorePurchaseMessage::orderId) !=
               App::State()->user->claimedFreeGifts.end();
}

// Puts each saved claim back among the pending gifts, where ProcessOnePendingFreeGift picks it up.
// A gift that is already listed is replaced and not doubled.
void StoreManagerWeb::RestoreFreeGiftClaims() {
    if (!HasUser()) {
        return;
    }
    for (const Ptr<WebstorePurchaseMessage>& claim : App::State()->user->claimedFreeGifts) {
        const Ptr<WebstorePurchaseRecordJson> gift = FromMessage(*claim);
        gift->isGift = true;
        AddOrUpdatePendingFreeGift(gift);
    }
}

// Ends a claim without a grant: reports and tracks it, drops the gift from the list and answers
// with the error code as the message. The saved claim is not touched, so the caller decides:
// forgotten beforehand, it is over; left in place, as after a null reply, the next successful
// refresh brings the gift back.
void StoreManagerWeb::AbortFreeGiftFlow(const WebstorePurchaseRecordJson& gift, const std::string& errorCode,
                                        const std::string& errorMessage) {
    Breadcrumbs::ReportError(Concat("[Webstore] free-gift aborted: ", errorCode, " ", errorMessage,
                                    " (orderId=", gift.orderId, ", productId=", gift.productId, ")"));
    TrackFreeGiftFunnelEvent(gift.productId, "abort", FlagsText(gift), gift.orderId, "aborted", errorCode,
                             errorMessage);
    RemovePendingFreeGift(gift);
    AnswerGift(false, "", errorCode);
}

void StoreManagerWeb::TrackFreeGiftFunnelEvent(const std::string& productId, const std::string& action,
                                               const std::string& purchaseState, const std::string& transactionId,
                                               const std::string& status, const std::string& errorCode,
                                               const std::string& errorMessage, const std::string& alreadyConsumed,
                                               const std::string& data) {
    // The pending count is taken at the time of the call, so an abort, tracked before its gift is
    // removed, still counts that gift.
    Tracker::Instance().AddClientEvent("freeGiftFunnel", productId, action, purchaseState, alreadyConsumed,
                                       TimeUtils::Now(), nullptr, transactionId, status, errorCode,
                                       GameState::Version(), StoreTicks::Now(),
                                       static_cast<int>(_pendingFreeGifts.size()), errorMessage, data);
}

// The flag is cleared and the handler taken out before the call, so the handler may start the next
// claim itself, and no handler is called twice.
void StoreManagerWeb::AnswerGift(bool success, const std::string& productId, const std::string& message) {
    _claimOpen = false;
    std::exchange(_giftHandler, {}).InvokeIfSet(success, productId, message);
}

// The purchase counterpart of AnswerGift, with the same order: closed first, then called, so a
// handler that starts another purchase is not refused as busy and its new handler is not
// overwritten.
void StoreManagerWeb::Answer(bool success, const std::string& productId, const std::string& message) {
    _transactionOpen = false;
    std::exchange(_purchaseHandler, {}).InvokeIfSet(success, productId, message);
}

} // namespace velmora
