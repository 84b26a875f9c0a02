/*
 * Numbers the fields of the web store offer, which nests its products, each with a price and a
 * bonus.
 */
#include "messages/store/WebstoreMessages.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(WebstorePriceMessage) {
    PROTO(1, amount);
    PROTO(2, currency);
}

RECORD_FIELDS(WebstoreBonusMessage) {
    PROTO(1, bonusAmount);
    PROTO(2, bonusPercent);
}

RECORD_FIELDS(WebstoreProductMessage) {
    PROTO(1, id);
    PROTO(2, price);
    PROTO(3, bonus);
    PROTO(4, countryCode);
    PROTO(5, directCart);
}

RECORD_FIELDS(WebstoreMessage) {
    PROTO(1, enabled);
    // Separate from the directCart of a single product, which is field 5 there.
    PROTO(2, directCart);
    PROTO(3, purchaseFlow);
    PROTO(4, products);
    PROTO(5, communityPageUrl);
    PROTO(6, freeGiftProductId);
    PROTO(7, freeGiftLastClaimedMs);
}

} // namespace velmora
