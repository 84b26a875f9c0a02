/*
 * Keeps the webstore settings that the backend sends in the app state, answers whether the store
 * may be shown, and posts the store's requests. Initialize copies the settings from a login reply,
 * and the queries read them back from the state, so they hold no copy of their own. Requests share
 * one helper, which checks permission before anything is posted. The community page's host is
 * looked up in the background, and its result is collected on a later call.
 */
#include "app/backend/WebstoreClient.h"

#include "app/backend/Tracker.h"
#include "app/state/GameState.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "messages/app/AppStateMessage.h"
#include "messages/store/WebstoreMessages.h"
#include "store/StoreManagerWeb.h"

namespace velmora {
namespace {

constexpr char kNotEnabledText[] = "Webstore is not enabled";

Global<WebstoreClient> webstoreClient;

/// Posts the session token and the fields, or answers with the refusal when the request is not allowed.
template <class Reply>
void PostToWebstore(bool isAllowed, const char* refusal, const std::string& path,
                    std::initializer_list<WebForm::Field> fields, const Action<Ptr<Reply>>& handler) {
    // A refused request never reaches the network: the handler is called before this returns, with
    // a reply that carries the refusal as its error message.
    if (!isAllowed) {
        auto reply = New<Reply>();
        reply->errorMessage = refusal;
        return handler.InvokeIfSet(reply);
    }
    KorrinRequest form;
    form.AddField("st", Tracker::SessionToken());
    for (const auto& [name, value] : fields) {
        form.AddField(name, value);
    }
    Tracker::Instance().ExecuteParallelRequest<Reply>(path, form, handler);
}

} // namespace

WebstoreClient& WebstoreClient::Instance() {
    return *webstoreClient;
}

Ptr<WebstoreMessage> WebstoreClient::WebstoreState() const {
    // Null before the app state exists or before any settings were stored, so the queries test it
    // before reading a field.
    return Tracker::State() ? Tracker::State()->webstore : nullptr;
}

bool WebstoreClient::Enabled() const {
    return WebstoreState() && WebstoreState()->enabled;
}

bool WebstoreClient::IsConnected() const {
    return Enabled() && Tracker::IsEnabled() && Tracker::LoggedIn();
}

bool WebstoreClient::DirectCartEnabled() const {
    return Enabled() && WebstoreState()->directCart;
}

WebstoreClient::StorePurchaseFlow WebstoreClient::PurchaseFlow() const {
    // The stored flow counts only while both the store and its direct cart are enabled; with
    // either off the answer is None, whatever was saved.
    return DirectCartEnabled() ? static_cast<StorePurchaseFlow>(WebstoreState()->purchaseFlow)
                               : StorePurchaseFlow::None;
}

bool WebstoreClient::ShowWebstore() const {
    return PurchaseFlow() != StorePurchaseFlow::None;
}

void WebstoreClient::Initialize(const Ptr<WebstoreMessage>& webstoreMessage) {
    const Ptr<AppStateMessage> state = Tracker::State();
    if (!state) {
        return Log::Error("[Webstore] cannot initialize webstore client because App.State is null");
    }
    // A reply without webstore settings leaves the saved ones as they are.
    if (!webstoreMessage) {
        return;
    }

    // Must be read before the fields below are overwritten, since the later comparison needs the
    // old answer.
    const bool wasShown = ShowWebstore();
    if (!state->webstore) {
        state->webstore = New<WebstoreMessage>();
    }
    WebstoreMessage& saved = *state->webstore;
    // Copied field by field so that the saved products, which are not taken from the message,
    // survive a login that does not change whether the store is shown.
    saved.enabled = webstoreMessage->enabled;
    saved.directCart = webstoreMessage->directCart;
    saved.purchaseFlow = webstoreMessage->purchaseFlow;
    saved.communityPageUrl = webstoreMessage->communityPageUrl;
    saved.freeGiftProductId = webstoreMessage->freeGiftProductId;
    saved.freeGiftLastClaimedMs = webstoreMessage->freeGiftLastClaimedMs;
    // A switch from None to another flow, or back, clears the products and rebuilds the context. A
    // change between two flows other than None does neither.
    if (wasShown != ShowWebstore()) {
        saved.products.clear();
        GameState::Instance().RebuildContext(true);
    }
    StoreManagerWeb::Instance().ClientInitialized();
    // The result is ignored: the call is made to start the host lookup now, so that a later one
    // can find the answer ready.
    IsCommunityPageHostReachable();
}

// Never waits for the network. False can mean that the host is unreachable, that its lookup is
// still running, or that there is no valid page address, so callers should ask again later.
bool WebstoreClient::IsCommunityPageHostReachable() {
    const std::optional<Url> page = WebstoreState() ? Url::Parse(WebstoreState()->communityPageUrl) : std::nullopt;
    if (!page) {
        return false;
    }
    CollectHostLookup();
    if (page->host == _checkedCommunityHost) {
        return _communityHostReachable;
    }
    // One lookup runs at a time. If the page moves from host A to host B during A's lookup, the
    // answer is false until A's result is collected; the same call then starts B's.
    if (!_communityHostCheck) {
        // Kept apart from the saved address, which may change before the lookup ends, so that the
        // result is filed under the host it belongs to.
        _hostBeingChecked = page->host;
        _communityHostCheck = Network::ResolveHostAsync(page->host);
    }
    return false;
}

void WebstoreClient::CollectHostLookup() {
    if (!_communityHostCheck || !_communityHostCheck->IsCompleted()) {
        return;
    }
    // Emptying the pointer frees the place for the next lookup, while the value handed back keeps
    // the finished one alive until its result is read.
    _communityHostReachable = std::exchange(_communityHostCheck, nullptr)->Result();
    _checkedCommunityHost = _hostBeingChecked;
}

void WebstoreClient::GetCatalog(const std::vector<std::string>& productIds,
                                Action<Ptr<WebstoreCatalogResponseJson>> handler) {
    PostToWebstore(IsConnected(), kNotEnabledText, "/api/3001/v1/webstore/catalog",
                   {{"productIDs", Join(productIds, ",")}}, handler);
}

void WebstoreClient::Checkout(const std::string& productId, const std::string& title,
                              Action<Ptr<WebstoreCheckoutResponseJson>> handler) {
    // Needs the direct cart on top of the connection that the other requests ask for, hence its
    // own refusal text.
    PostToWebstore(IsConnected() && DirectCartEnabled(), "Webstore direct cart is not enabled",
                   "/api/3001/v1/webstore/checkout", {{"productID", productId}, {"title", title}}, handler);
}

void WebstoreClient::GetUnconsumedPurchases(Action<Ptr<WebstoreUnconsumedPurchasesResponseJson>> handler) {
    PostToWebstore(IsConnected(), kNotEnabledText, "/api/3001/v1/webstore/purchases/unconsumed", {}, handler);
}

void WebstoreClient::ConsumePurchase(const std::string& orderId, Action<Ptr<KorrinApiResponseJson>> handler) {
    PostToWebstore(IsConnected(), kNotEnabledText, "/api/3001/v1/webstore/purchases/consume", {{"orderID", orderId}},
                   handler);
}

void WebstoreClient::ConsumeFreeGift(const std::string& giftId,
                                     Action<Ptr<WebstoreFreeGiftConsumeResponseJson>> handler) {
    PostToWebstore(IsConnected(), kNotEnabledText, "/api/3001/v1/webstore/freegift/consume", {{"id", giftId}}, handler);
}

} // namespace velmora
