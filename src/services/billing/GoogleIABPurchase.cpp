#include "services/billing/GoogleIABPurchase.h"

#include "engine/core/Format.h"
#include "messages/base/Fields.h"
#include "services/WireText.h"

namespace velmora {
namespace {

constexpr int kRawPendingState = 4;

class GoogleIABPurchaseJson : public Record {
    RECORD(GoogleIABPurchaseJson);

    std::string packageName;
    std::string orderId;
    std::string productId;
    std::string developerPayload;
    std::string type;
    int64_t purchaseTime = 0;
    int purchaseState = 0;
    std::string purchaseToken;
    std::string signature;
    std::string originalJson;
};

RECORD_FIELDS(GoogleIABPurchaseJson) {
    JSON_FIELD(packageName);
    JSON_FIELD(orderId);
    JSON_FIELD(productId);
    JSON_FIELD(developerPayload);
    JSON_FIELD(type);
    JSON_FIELD(purchaseTime);
    JSON_FIELD(purchaseState);
    JSON_FIELD(purchaseToken);
    JSON_FIELD(signature);
    JSON_FIELD(originalJson);
}

} // namespace

Ptr<GoogleIABPurchase> GoogleIABPurchase::FromJson(std::string_view json) {
    const auto outer = ReadPluginJson<GoogleIABPurchaseJson>(json);
    if (!outer) {
        return nullptr;
    }
    // The store's own text is what the signature covers, so it is believed over the plugin's copy.
    const auto fields =
        outer->originalJson.empty() ? outer : ReadPluginJson<GoogleIABPurchaseJson>(outer->originalJson);
    if (!fields) {
        return nullptr;
    }
    return New<GoogleIABPurchase>(fields->packageName, fields->orderId, fields->productId, fields->developerPayload,
                                  fields->type, fields->purchaseTime, fields->purchaseState, fields->purchaseToken,
                                  outer->signature, outer->originalJson);
}

GoogleIABPurchaseState GoogleIABPurchase::PurchaseState() const {
    return OriginalPurchaseState == kRawPendingState ? GoogleIABPurchaseState::Pending
                                                     : GoogleIABPurchaseState::Purchased;
}

std::string GoogleIABPurchase::ToString() const {
    constexpr char kRedacted[] = "(redacted)";
    return Format("<GooglePurchase> packageName: {0}, orderId: {1}, productId: {2}, developerPayload: {3}, "
                  "purchaseToken: {4}, purchaseState: {5}, signature: {6}, type: {7}, json: {8}",
                  PackageName, OrderId, ProductId, DeveloperPayload, kRedacted, OriginalPurchaseState, kRedacted, Type,
                  kRedacted);
}

} // namespace velmora
