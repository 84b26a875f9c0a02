#pragma once

#include "engine/core/Signal.h"
#include "services/billing/GoogleIABPurchase.h"
#include "services/billing/GoogleIABSkuInfo.h"

/// The bridge to the platform's store. Each command is answered later, through one of the events.
namespace velmora::GoogleIAB {

NAMED_ENUM(ResponseCode, BadResponse = -1002, ServiceTimeout = -3, FeatureNotSupported = -2, ServiceDisconnected = -1,
           Ok = 0, UserCanceled = 1, ServiceUnavailable = 2, BillingUnavailable = 3, ItemUnavailable = 4,
           DeveloperError = 5, Error = 6, ItemAlreadyOwned = 7, ItemNotOwned = 8, NetworkError = 12);

using Purchases = std::vector<Ptr<GoogleIABPurchase>>;
using Products = std::vector<Ptr<GoogleIABSkuInfo>>;

struct BillingEvents {
    Signal<> BillingSupportedEvent;
    Signal<const std::string&> BillingNotSupportedEvent;
    /// With the store's country code.
    Signal<const std::string&> BillingConfigLoadedEvent;
    /// With the purchases that are not consumed yet, and the products that were asked for.
    Signal<const Purchases&, const Products&> QueryInventorySucceededEvent;
    Signal<const std::string&> QueryInventoryFailedEvent;
    Signal<const Purchases&> PurchaseSucceededEvent;
    Signal<const std::string&, ResponseCode> PurchaseFailedEvent;
    Signal<Ptr<GoogleIABPurchase>> ConsumePurchaseSucceededEvent;
    Signal<const std::string&> ConsumePurchaseFailedEvent;
};

BillingEvents& Events();

void Init();
void QueryInventory(const std::vector<std::string>& skus);
void PurchaseProduct(const std::string& productId);
void ConsumeProduct(const std::string& productId);
void EnableLogging(bool loggingEnabled);

/// The name of the scene object to which the store sends its answers.
std::string ListenerName();

} // namespace velmora::GoogleIAB
