#pragma once

#include "core/events/VxEvent.h"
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
    VxEvent<> BillingSupportedEvent;
    VxEvent<const std::string&> BillingNotSupportedEvent;
    /// With the store's country code.
    VxEvent<const std::string&> BillingConfigLoadedEvent;
    /// With the purchases that are not consumed yet, and the products that were asked for.
    VxEvent<const Purchases&, const Products&> QueryInventorySucceededEvent;
    VxEvent<const std::string&> QueryInventoryFailedEvent;
    VxEvent<const Purchases&> PurchaseSucceededEvent;
    VxEvent<const std::string&, ResponseCode> PurchaseFailedEvent;
    VxEvent<Ptr<GoogleIABPurchase>> ConsumePurchaseSucceededEvent;
    VxEvent<const std::string&> ConsumePurchaseFailedEvent;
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
