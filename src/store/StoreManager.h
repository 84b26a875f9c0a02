#pragma once

#include "engine/scene/Routine.h"
#include "services/billing/GoogleIAB.h"
#include "store/PendingPurchaseChecks.h"
#include "store/PurchaseHandler.h"
#include "store/StoreProduct.h"

namespace velmora {

/// The platform's store: its products at the prices that it reports, one purchase at a time, and the purchases that
/// it reports as bought, kept in the user state until they are credited.
class StoreManager : public Object, public PendingPurchaseChecks<StoreManager> {
public:
    static constexpr int64_t kFetchCooldown = 10;

    static StoreManager& Instance();

    StoreManager();
    ~StoreManager() override;

    const std::vector<Ptr<Product>>& Products() const { return _products; }
    Ptr<Product> GetProduct(const std::string& productId) const;
    /// Asks the store for the configured products, at most once in ten seconds.
    void Fetch();
    /// Answers at once with a failure when it cannot start.
    void Purchase(const std::string& productId, PurchaseHandler callback);

    const std::vector<Ptr<GoogleIABPurchase>>& PendingPurchases();
    /// Saves at once.
    void SetPendingPurchases(std::vector<Ptr<GoogleIABPurchase>> purchases);
    bool HasPendingPurchases() { return !PendingPurchases().empty(); }
    /// Credits the oldest pending purchase. With none, the callback is not called.
    void ProcessOnePendingPurchase(PurchaseHandler callback);

    /// Whether a pending purchase is of a product of this kind.
    bool HasPendingPurchaseWhere(bool (StoreProduct::*matches)() const);

    void TrackIAPFunnelEvent(const std::string& productId, const std::string& action,
                             const std::string& purchaseState = {}, const std::string& purchaseTime = {},
                             const std::string& orderId = {}, const std::string& status = {},
                             const std::string& error = {});

    /// Products from the configuration alone, priced from their tiers, for tests.
    void SetupFakeProducts();
    /// Credits a product as if it were bought, with no store and no money, for tests.
    void FakePurchase(const std::string& productId, PurchaseHandler callback);

private:
    void OnBillingSupported();
    void OnBillingConfigLoaded(const std::string& countryCode);
    void OnQuerySucceeded(const GoogleIAB::Purchases& purchases, const GoogleIAB::Products& skus);
    void OnQueryFailed(const std::string& error);
    void OnPurchaseSucceeded(const GoogleIAB::Purchases& purchases);
    void OnPurchaseFailed(const std::string& error, GoogleIAB::ResponseCode response);
    void OnConsumeSucceeded(Ptr<GoogleIABPurchase> purchase);
    void OnConsumeFailed(const std::string& error);

    /// Waits a moment for a success report that comes after a report that could not be read.
    static Routine AwaitLateSuccess(std::string error);
    void HandleFailedPurchase(const std::string& error, GoogleIAB::ResponseCode response);
    void CreditPurchase(const Ptr<GoogleIABPurchase>& purchase);
    void NotifyTrackers(const Product& product, const GoogleIABPurchase& purchase);
    void RemovePendingPurchase(const GoogleIABPurchase& purchase);
    /// The product that a purchase is of; null while the store has not listed it.
    Ptr<Product> ProductForPurchase(const GoogleIABPurchase& purchase) const;
    void Answer(bool success, const std::string& productId, const std::string& message);

    std::vector<Ptr<Product>> _products;
    std::optional<std::vector<Ptr<GoogleIABPurchase>>> _pendingPurchases;
    bool _fetching = false;
    bool _billingSupported = false;
    bool _fetchPending = false;
    int64_t _lastFetchTime = 0;
    PurchaseHandler _purchaseHandler;
    /// Whether a transaction is open; a handler may be empty.
    bool _transactionOpen = false;
    std::string _cachedProductId;
    bool _purchaseSuccessReceived = false;
};

} // namespace velmora
