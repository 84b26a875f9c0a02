#include "services/billing/GoogleIABPurchase.h"

#include "engine/core/Format.h"
#include "messages/store/PurchaseMessages.h"
#include "services/WireText.h"

namespace velmora {
namespace {

constexpr int kRawPendingState = 4;

} // namespace

Ptr<GoogleIABPurchase> GoogleIABPurchase::FromJson(std::string_view json) {
    const auto outer = ReadPluginJson<GooglePurchaseMessage>(json);
    if (!outer) {
        return nullptr;
    }
    // The store's own text is what the signature covers, so it is believed over the plugin's copy.
    const auto fields =
        outer->originalJson.empty() ? outer : ReadPluginJson<GooglePurchaseMessage>(outer->originalJson);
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
