#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/Ptr.h"

namespace velmora {

NAMED_ENUM(GoogleIABPurchaseState, Unspecified, Purchased, Pending);

/// One purchase, as the platform's store reports it.
struct GoogleIABPurchase {
    std::string PackageName;
    std::string OrderId;
    std::string ProductId;
    std::string DeveloperPayload;
    std::string Type;
    int64_t PurchaseTime = 0;
    /// The store's own state number.
    int OriginalPurchaseState = 0;
    std::string PurchaseToken;
    std::string Signature;
    std::string OriginalJson;

    /// Null when the text does not parse.
    static Ptr<GoogleIABPurchase> FromJson(std::string_view json);

    GoogleIABPurchaseState PurchaseState() const;
    /// For logs, so without the token, the signature and the raw text.
    std::string ToString() const;
};

} // namespace velmora
