#pragma once

#include "messages/backend/WebstoreReplies.h"
#include "store/PendingPurchaseChecks.h"
#include "store/PurchaseHandler.h"
#include "store/StoreProduct.h"

namespace velmora {

class BundlePackMessage;

/// The web store: products sold through the backend's checkout page in the browser. A purchase is completed when the
/// player comes back to the game, and the backend's orders that are not credited yet wait in the user state.
class StoreManagerWeb : public Object, public PendingPurchaseChecks<StoreManagerWeb> {
public:
    static constexpr int64_t kFetchCooldown = 10;
    static bool giftPopupShownThisSession;

    static StoreManagerWeb& Instance();
    /// The id by which the web store knows a product: without the variant's ending, with "_web".
    static std::string SanitizedProductId(const std::string& productId);

    StoreManagerWeb();
    ~StoreManagerWeb() override;

    /// Fetches the catalogue. Without `reload`, once there are products, only the pending purchases are refreshed.
    void Fetch(bool reload = false, Action<bool> handler = {});
    /// The client has applied the server's web-store state.
    void ClientInitialized();
    bool IsFetching() const { return _fetching; }
    bool IsWaitingForCatalog() const;
    const std::vector<StoreProductMessage>& ServerProducts() const;
    const std::vector<Ptr<WebProduct>>& Products() const { return _products; }
    Ptr<WebProduct> GetProduct(const std::string& productId) const;

    /// Opens the checkout page; the outcome comes once the player is back.
    void Purchase(const std::string& productId, PurchaseHandler callback);

    const std::vector<Ptr<WebstorePurchaseRecordJson>>& PendingPurchases();
    /// Saves at once.
    void SetPendingPurchases(std::vector<Ptr<WebstorePurchaseRecordJson>> purchases);
    /// Credits the first pending purchase. With none, the callback is not called.
    void ProcessOnePendingPurchase(PurchaseHandler callback);

    /// Whether a pending purchase is of a product of this kind.
    bool HasPendingPurchaseWhere(bool (StoreProduct::*matches)() const);

    /// Reloads the backend's orders that are not credited yet.
    void RefreshPendingPurchases(Action<bool> onComplete);
    void AddOrUpdatePendingPurchase(const Ptr<WebstorePurchaseRecordJson>& record);
    void RemovePendingPurchase(const WebstorePurchaseRecordJson& record);

    void HandleApplicationFocus(bool hasFocus);
    void HandleDeepLink(const std::string& url);

    void TrackIAPFunnelEvent(const std::string& productId, const std::string& action,
                             const std::string& purchaseState = {}, const std::string& transactionId = {},
                             const std::string& status = {}, const std::string& error = {},
                             const std::string& data = {});

    /// Credits a product as if it were bought, with no store and no money, for tests.
    void FakeCreditUser(const std::string& productId, PurchaseHandler callback);

    /// Whether the community page offers a free gift, and a browser here can open that page to claim it.
    bool ShowFreeGift();
    /// Seconds until the gift can be claimed again: the next UTC midnight after the last claim. 0 when it can now.
    int64_t FreeGiftCooldown() const;
    /// Presents the gift's popup, once a day and only where a browser can open the gift's page.
    bool ShowWebstoreFreeGiftPopupIfNeeded();
    /// Presents what a gift brought that was granted while the player was not waiting for it, such as one claimed on
    /// its page before the game started: the home shows it among its popups rather than over whatever is open then.
    bool ShowGrantedGiftIfNeeded();
    /// Opens the page where the day's gift is claimed; tells the player when it cannot be opened.
    void OpenCommunityGiftPage();
    const std::vector<Ptr<WebstorePurchaseRecordJson>>& PendingFreeGifts() const { return _pendingFreeGifts; }
    void AddOrUpdatePendingFreeGift(const Ptr<WebstorePurchaseRecordJson>& record);
    void RemovePendingFreeGift(const WebstorePurchaseRecordJson& record);
    /// Consumes the first pending gift at the backend and grants it.
    void ProcessOnePendingFreeGift(PurchaseHandler callback);
    void TrackFreeGiftFunnelEvent(const std::string& productId, const std::string& action,
                                  const std::string& purchaseState = {}, const std::string& transactionId = {},
                                  const std::string& status = {}, const std::string& errorCode = {},
                                  const std::string& errorMessage = {}, const std::string& alreadyConsumed = {},
                                  const std::string& data = {});

private:
    void FetchCatalog(Action<bool> handler);
    void ParseCatalogProducts(const std::vector<Ptr<WebstoreProductMessage>>& products, Action<bool> handler);
    void GrantListedGifts();
    /// What the checkout page says is bought: the product's name and its gems, in the player's language.
    std::string CheckoutTitle(const std::string& productId) const;
    void CompleteCheckout(const std::string& productId);
    void CreditPurchase(const Ptr<WebstorePurchaseRecordJson>& record);
    void NotifyTrackers();
    void RemovePendingFakePurchase(const std::string& productId);
    void ConsumeFreeGift(const Ptr<WebstorePurchaseRecordJson>& gift);
    void OnFreeGiftConsumed(const Ptr<WebstorePurchaseRecordJson>& gift, const Ptr<WebProduct>& product,
                            const Ptr<WebstoreFreeGiftConsumeResponseJson>& reply, bool claimedBefore);
    /// The gift product may be missing from the catalogue; it is then made from its configured row, at no price.
    void EnsureGiftWebProduct(const std::string& sanitizedId);
    void CreditFreeGift(const WebstorePurchaseRecordJson& gift, const WebProduct& product);
    void MarkFreeGiftClaimedLocally(const WebstorePurchaseRecordJson& gift);
    /// The claims sent to the backend and not yet granted are kept in the save until they are.
    void RememberFreeGiftClaim(const WebstorePurchaseRecordJson& gift);
    void ForgetFreeGiftClaim(const WebstorePurchaseRecordJson& gift);
    bool IsFreeGiftClaimed(const WebstorePurchaseRecordJson& gift) const;
    void RestoreFreeGiftClaims();
    void AbortFreeGiftFlow(const WebstorePurchaseRecordJson& gift, const std::string& errorCode,
                           const std::string& errorMessage);
    void AnswerGift(bool success, const std::string& productId, const std::string& message);
    void Answer(bool success, const std::string& productId, const std::string& message);
    void ShowGiftPageUnopened();
    void ShowGiftGranted(Ptr<BundlePackMessage> pack);

    std::vector<Ptr<WebProduct>> _products;
    std::optional<std::vector<Ptr<WebstorePurchaseRecordJson>>> _pendingPurchases;
    std::string _pendingProductIdForFocusCheck;
    bool _fetching = false;
    bool _fetchPending = false;
    int64_t _lastFetchTime = 0;
    PurchaseHandler _purchaseHandler;
    bool _transactionOpen = false;
    std::vector<Ptr<WebstorePurchaseRecordJson>> _pendingFreeGifts;
    PurchaseHandler _giftHandler;
    bool _claimOpen = false;
    /// The player opened the gift's page in this run, and comes back to its grant.
    bool _giftPageOpened = false;
    Ptr<BundlePackMessage> _grantedGiftUnseen;
    Action<bool> _focusHandler;
    /// Drops out of the platform's list with the manager.
    Action<std::string> _deepLinkHandler;
};

} // namespace velmora
