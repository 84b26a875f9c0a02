#pragma once

#include "engine/core/NamedEnum.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// The bits of WebstorePurchaseMessage::flags.
NAMED_ENUM(PurchaseFlags, Sandbox = 1, Webstore = 1 << 8, WebstoreCompleted = 1 << 9, WebstoreCredited = 1 << 10,
           WebstoreRefunded = 1 << 11, WebstoreCancelled = 1 << 12);

/// A platform-store purchase that is not completed yet, as the store reported it.
class GooglePurchaseMessage : public ExtensibleProtobufMessage {
    RECORD(GooglePurchaseMessage);

    std::string packageName;
    std::string orderId;
    std::string productId;
    std::string developerPayload;
    std::string type;
    int64_t purchaseTime = 0;
    /// 0 unspecified, 1 purchased, 2 pending.
    int purchaseState = 0;
    std::string purchaseToken;
    std::string signature;
    std::string originalJson;
};

/// A purchase made on another platform. It is carried and never read.
class StoreKitTransactionMessage : public ExtensibleProtobufMessage {
    RECORD(StoreKitTransactionMessage);

    std::string productIdentifier;
    std::string transactionIdentifier;
    std::string base64EncodedTransactionReceipt;
    int quantity = 0;
    int downloads = 0;
    int transactionState = 0;
};

/// A web-store order that is not credited yet.
class WebstorePurchaseMessage : public ExtensibleProtobufMessage {
    RECORD(WebstorePurchaseMessage);

    bool HasFlag(PurchaseFlags flag) const { return (flags & int(flag)) != 0; }

    std::string orderId;
    std::string productId;
    int usd = 0;
    int64_t createdTime = 0;
    int flags = 0;
};

/// Whether, and since when, the player owns a product that is bought once.
class UserNonConsumableMessage : public ExtensibleProtobufMessage {
    RECORD(UserNonConsumableMessage);

    int64_t firstSeenTime = 0;
    int64_t lastSeenTime = 0;
    bool active = false;
};

/// What a desktop store needs to complete a purchase.
class MSStoreInfoMessage : public ExtensibleProtobufMessage {
    RECORD(MSStoreInfoMessage);

    std::string storeToken;
    std::string gameTransactionId;
};

} // namespace velmora
