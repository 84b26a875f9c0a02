#pragma once

#include "config/player/PlayerPart.h"

#include <string>
#include <vector>

namespace velmora {

class ClientEventData;
class GooglePurchaseMessage;
class StoreKitTransactionMessage;
class WebstorePurchaseMessage;

/// What the player has bought: whether they pay, the products and orders credited, and the purchases that the stores
/// still hold. Those that answer false have changed nothing, and the store keeps the purchase pending.
class PlayerPurchases : public PlayerPart {
public:
    explicit PlayerPurchases(AppUser& owner) : PlayerPart(owner) {}

    /// Comes before any gems of a purchase are added, so that even the first purchase is reported as a payer's.
    void RecordPurchase();
    /// Gems that were paid for, counted as bought.
    void CreditPaidGems(int gems, const ClientEventData& details);
    /// Gems that a purchase pays out later, counted as bought now.
    void CountCreditedGems(int gems);
    /// What a wallet event says of a purchase that was real, or made in the sandbox.
    static const char* PurchaseSource(bool realPurchase);
    /// A wallet event's details with the product bought and the order.
    static ClientEventData ForProduct(ClientEventData details, const std::string& productId,
                                      const std::string& transactionId);
    void PurchaseGems(const std::string& productId, int gems, bool realPurchase, const std::string& transactionID,
                      const std::string& type);
    void PurchaseNonGemItem();
    bool IsPayer() const;
    int CreditedGems() const;
    /// In dollars: the server's figure, or else an estimate.
    int TotalRevenue() const;
    int SuggestedIapPrice() const;
    int LastPurchaseTime() const;
    void SetLastPurchaseTime(int time);
    int PurchaseCount() const;
    void SetPurchaseCount(int count);
    void AddPurchasedProductId(const std::string& productId);
    int ProductIdPurchasedCount(const std::string& productId) const;
    /// Without a base id, these two count under the product's own.
    void AddPurchasedBaseProductId(const std::string& productId, const std::string& baseProductId);
    int BaseProductIdPurchasedCount(const std::string& productId, const std::string& baseProductId) const;
    /// Whether an order of either store has been credited already; an empty id never has.
    bool IsOrderCredited(const std::string& orderId) const;
    void AddCreditedOrder(const std::string& orderId);
    std::vector<Ptr<GooglePurchaseMessage>> PendingGooglePurchases() const;
    void SetPendingGooglePurchases(std::vector<Ptr<GooglePurchaseMessage>> purchases);
    std::vector<Ptr<WebstorePurchaseMessage>> PendingWebstorePurchases() const;
    void SetPendingWebstorePurchases(std::vector<Ptr<WebstorePurchaseMessage>> purchases);
    std::vector<Ptr<StoreKitTransactionMessage>> PendingIOSTransactions() const;
    void SetPendingIOSTransactions(std::vector<Ptr<StoreKitTransactionMessage>> transactions);
};

/// The player's purchases, which the player's facade owns; reaching them needs this header alone.
PlayerPurchases& UserPurchases();

} // namespace velmora
