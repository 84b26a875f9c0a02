#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Task.h"
#include "messages/backend/WebstoreReplies.h"

namespace velmora {

class WebstoreMessage;

/// The game's side of the web store: the switches that the backend sends at login, and the store's four requests.
/// Each request calls its handler once; one that is refused here gets a failed reply at once.
class WebstoreClient {
public:
    /// How the shop offers a web purchase.
    enum class StorePurchaseFlow { None, Intercept, TwoButtons };

    static WebstoreClient& Instance();

    /// Null before the first login.
    Ptr<WebstoreMessage> WebstoreState() const;
    bool Enabled() const;
    bool IsConnected() const;
    bool DirectCartEnabled() const;
    StorePurchaseFlow PurchaseFlow() const;
    bool ShowWebstore() const;

    /// Takes the web-store block of a login reply.
    void Initialize(const Ptr<WebstoreMessage>& webstoreMessage);

    /// False until the lookup that the first call starts has found the host.
    bool IsCommunityPageHostReachable();

    void GetCatalog(const std::vector<std::string>& productIds, Action<Ptr<WebstoreCatalogResponseJson>> handler);
    /// `title` names the product and what it holds in the player's language, for the checkout page.
    void Checkout(const std::string& productId, const std::string& title,
                  Action<Ptr<WebstoreCheckoutResponseJson>> handler);
    void GetUnconsumedPurchases(Action<Ptr<WebstoreUnconsumedPurchasesResponseJson>> handler);
    /// Tells the backend that a web order has been credited, so that it is no longer listed as unconsumed.
    void ConsumePurchase(const std::string& orderId, Action<Ptr<KorrinApiResponseJson>> handler);
    void ConsumeFreeGift(const std::string& giftId, Action<Ptr<WebstoreFreeGiftConsumeResponseJson>> handler);

private:
    void CollectHostLookup();

    std::string _checkedCommunityHost;
    bool _communityHostReachable = false;
    /// The lookup in flight, and the host that it is for.
    Ptr<Task<bool>> _communityHostCheck;
    std::string _hostBeingChecked;
};

} // namespace velmora
