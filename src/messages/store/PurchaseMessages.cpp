/*
 * Numbers the fields of purchase records from several stores, plus the record of products that are
 * bought once.
 */
#include "messages/store/PurchaseMessages.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(GooglePurchaseMessage) {
    PROTO(1, packageName);
    PROTO(2, orderId);
    PROTO(3, productId);
    PROTO(4, developerPayload);
    PROTO(5, type);
    PROTO(6, purchaseTime);
    PROTO(7, purchaseState);
    PROTO(8, purchaseToken);
    PROTO(9, signature);
    PROTO(10, originalJson);
}

RECORD_FIELDS(StoreKitTransactionMessage) {
    PROTO(1, productIdentifier);
    PROTO(2, transactionIdentifier);
    PROTO(3, base64EncodedTransactionReceipt);
    PROTO(4, quantity);
    PROTO(5, downloads);
    PROTO(6, transactionState);
}

RECORD_FIELDS(WebstorePurchaseMessage) {
    PROTO(1, orderId);
    PROTO(2, productId);
    PROTO(3, usd);
    PROTO(4, createdTime);
    // Stored as a plain integer of PurchaseFlags bits: Webstore with WebstoreCompleted is 256 +
    // 512 = 768. Moving a bit in the enum would change what stored orders mean.
    PROTO(5, flags);
}

RECORD_FIELDS(UserNonConsumableMessage) {
    PROTO(1, firstSeenTime);
    PROTO(2, lastSeenTime);
    PROTO(3, active);
}

RECORD_FIELDS(MSStoreInfoMessage) {
    PROTO(1, storeToken);
    PROTO(2, gameTransactionId);
}

} // namespace velmora
