/*
 * Lists the JSON keys of the web store replies, taken from the member names. The replies inherit
 * the success flag and error text from KorrinApiResponseJson, while a purchase record is only an
 * element inside one.
 */
#include "messages/backend/WebstoreReplies.h"

#include "messages/base/Fields.h"
#include "messages/store/WebstoreMessages.h"

namespace velmora {

RECORD_FIELDS(WebstoreCatalogResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(products);
}

RECORD_FIELDS(WebstoreCheckoutResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(checkoutUrl);
    JSON_FIELD(basketId);
}

RECORD_FIELDS(WebstorePurchaseRecordJson) {
    JSON_FIELD(orderId);
    JSON_FIELD(productId);
    JSON_FIELD(usd);
    JSON_FIELD(createdTime);
    JSON_FIELD(flags);
    JSON_FIELD(isGift);
}

RECORD_FIELDS(WebstoreUnconsumedPurchasesResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    // Each element is described by the WebstorePurchaseRecordJson table, not by a reply's table.
    JSON_FIELD(purchases);
}

RECORD_FIELDS(WebstoreFreeGiftConsumeResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(id);
    JSON_FIELD(productId);
    JSON_FIELD(alreadyConsumed);
}

} // namespace velmora
