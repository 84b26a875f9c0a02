/*
 * Declares the web store's replies: the catalogue, a checkout, the purchases not yet consumed and
 * the consumption of a free gift. Check the inherited success flag before using the other members,
 * since a failed reply may leave them at their starting values.
 */
#pragma once

#include "messages/backend/KorrinApiResponseJson.h"
#include "messages/store/PurchaseFlagsExtensions.h"

namespace velmora {

// A forward declaration is enough for a Ptr member; code that looks inside a product has to
// include its header.
class WebstoreProductMessage;

class WebstoreCatalogResponseJson : public KorrinApiResponseJson {
    RECORD(WebstoreCatalogResponseJson);

    std::vector<Ptr<WebstoreProductMessage>> products;
};

class WebstoreCheckoutResponseJson : public KorrinApiResponseJson {
    RECORD(WebstoreCheckoutResponseJson);

    std::string checkoutUrl;
    std::string basketId;
};

// Derives from Record, as success is reported once by the reply that holds the list.
class WebstorePurchaseRecordJson : public Record {
    RECORD(WebstorePurchaseRecordJson);

    std::string orderId;
    std::string productId;
    int32_t usd = 0;
    int64_t createdTime = 0;
    PurchaseFlags flags = {};
    bool isGift = false;
};

class WebstoreUnconsumedPurchasesResponseJson : public KorrinApiResponseJson {
    RECORD(WebstoreUnconsumedPurchasesResponseJson);

    std::vector<Ptr<WebstorePurchaseRecordJson>> purchases;
};

class WebstoreFreeGiftConsumeResponseJson : public KorrinApiResponseJson {
    RECORD(WebstoreFreeGiftConsumeResponseJson);

    int32_t id = 0;
    std::string productId;
    bool alreadyConsumed = false;
};

} // namespace velmora
