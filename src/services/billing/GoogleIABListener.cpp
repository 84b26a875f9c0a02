#include "services/billing/GoogleIABListener.h"

#include "engine/core/Strings.h"
#include "messages/base/Fields.h"
#include "services/WireText.h"
#include "services/billing/GoogleIAB.h"

namespace velmora {
namespace {

using GoogleIAB::Events;
using GoogleIAB::ResponseCode;

class ProductsCallbackJson : public Record {
    RECORD(ProductsCallbackJson);

    /// Each element is a JSON text of its own.
    std::vector<std::string> skus;
    std::vector<std::string> purchases;
};

class ErrorCallbackJson : public Record {
    RECORD(ErrorCallbackJson);

    ResponseCode GetResponseCode() const {
        const std::optional<int> number = ParseInt(responseCode);
        for (const ResponseCode code : EnumValues<ResponseCode>()) {
            if (number == static_cast<int>(code)) {
                return code;
            }
        }
        return ResponseCode::Error;
    }

    std::string message;
    std::string responseCode;
};

class BillingConfigCallbackJson : public Record {
    RECORD(BillingConfigCallbackJson);

    std::string countryCode;
};

RECORD_FIELDS(ProductsCallbackJson) {
    JSON_FIELD(skus);
    JSON_FIELD(purchases);
}

RECORD_FIELDS(ErrorCallbackJson) {
    JSON_FIELD(message);
    JSON_FIELD(responseCode);
}

RECORD_FIELDS(BillingConfigCallbackJson) {
    JSON_FIELD(countryCode);
}

template <class Item>
std::vector<Ptr<Item>> ParseItems(const std::vector<std::string>& texts) {
    std::vector<Ptr<Item>> items;
    for (const std::string& text : texts) {
        if (Ptr<Item> item = Item::FromJson(text)) {
            items.push_back(std::move(item));
        } else {
            Log::Error("GoogleIAB: Skipped an item that does not parse.");
        }
    }
    return items;
}

} // namespace

void GoogleIABListener::OnBillingSupported() {
    Events().BillingSupportedEvent.Invoke();
}

void GoogleIABListener::OnBillingNotSupported(const std::string& error) {
    Log::Error("OnBillingNotSupported: {0}", error);
    Events().BillingNotSupportedEvent.Invoke(error);
}

void GoogleIABListener::OnBillingConfigLoaded(const std::string& json) {
    if (json.empty()) {
        return Log::Error("OnBillingConfigLoaded: Null or empty callback json.");
    }
    const auto config = ReadPluginJson<BillingConfigCallbackJson>(json);
    if (!config) {
        return Log::Error("OnBillingConfigLoaded: Failed to parse callback json.");
    }
    Events().BillingConfigLoadedEvent.Invoke(config->countryCode);
}

void GoogleIABListener::OnQueryInventorySucceeded(const std::string& json) {
    if (json.empty()) {
        return OnQueryInventoryFailed("Null or empty callback json.");
    }
    const auto inventory = ReadPluginJson<ProductsCallbackJson>(json);
    if (!inventory) {
        return OnQueryInventoryFailed("Unable to parse callback json.");
    }
    Events().QueryInventorySucceededEvent.Invoke(ParseItems<GoogleIABPurchase>(inventory->purchases),
                                                 ParseItems<GoogleIABSkuInfo>(inventory->skus));
}

void GoogleIABListener::OnQueryInventoryFailed(const std::string& error) {
    Log::Error("OnQueryInventoryFailed: {0}", error);
    Events().QueryInventoryFailedEvent.Invoke(error);
}

void GoogleIABListener::OnPurchaseSucceeded(const std::string& json) {
    if (json.empty()) {
        return OnPurchaseFailedWithBadResponse("Null or empty purchase succeeded json.");
    }
    const auto report = ReadPluginJson<ProductsCallbackJson>(json);
    if (!report) {
        return OnPurchaseFailedWithBadResponse("Unable to parse purchase succeeded json.");
    }
    Events().PurchaseSucceededEvent.Invoke(ParseItems<GoogleIABPurchase>(report->purchases));
}

void GoogleIABListener::OnPurchaseFailed(const std::string& json) {
    if (json.empty()) {
        return OnPurchaseFailedWithBadResponse("Null or empty purchase failed json.");
    }
    const auto failure = ReadPluginJson<ErrorCallbackJson>(json);
    if (!failure) {
        return OnPurchaseFailedWithBadResponse("Failed to parse purchase failed json.");
    }
    const ResponseCode code = failure->GetResponseCode();
    Log::Error("OnPurchaseFailed[{0}]: {1}", static_cast<int>(code), failure->message);
    Events().PurchaseFailedEvent.Invoke(failure->message, code);
}

void GoogleIABListener::OnPurchaseFailedWithBadResponse(const std::string& error) {
    Log::Error("OnPurchaseFailedWithBadResponse: {0}", error);
    Events().PurchaseFailedEvent.Invoke(error, ResponseCode::BadResponse);
}

void GoogleIABListener::OnConsumePurchaseSucceeded(const std::string& json) {
    if (json.empty()) {
        return OnConsumePurchaseFailed("Null or empty callback json.");
    }
    const Ptr<GoogleIABPurchase> purchase = GoogleIABPurchase::FromJson(json);
    if (!purchase) {
        return OnConsumePurchaseFailed("Failed to parse callback json.");
    }
    Events().ConsumePurchaseSucceededEvent.Invoke(purchase);
}

void GoogleIABListener::OnConsumePurchaseFailed(const std::string& error) {
    Log::Error("OnConsumePurchaseFailed: {0}", error);
    Events().ConsumePurchaseFailedEvent.Invoke(error);
}

DESCRIBE(GoogleIABListener) {
    HANDLER(OnBillingSupported);
    HANDLER(OnBillingNotSupported);
    HANDLER(OnBillingConfigLoaded);
    HANDLER(OnQueryInventorySucceeded);
    HANDLER(OnQueryInventoryFailed);
    HANDLER(OnPurchaseSucceeded);
    HANDLER(OnPurchaseFailed);
    HANDLER(OnPurchaseFailedWithBadResponse);
    HANDLER(OnConsumePurchaseSucceeded);
    HANDLER(OnConsumePurchaseFailed);
}

} // namespace velmora
