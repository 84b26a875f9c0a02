#pragma once

#include "engine/core/NamedEnum.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

NAMED_ENUM(WebstorePurchaseFlow, Experiment, Disabled, Intercept, TwoButtons);

/// A price as the web store states it.
class WebstorePriceMessage : public ExtensibleProtobufMessage {
    RECORD(WebstorePriceMessage);

    int amount = 0;
    std::string currency;
};

/// What buying in the web store adds to a product.
class WebstoreBonusMessage : public ExtensibleProtobufMessage {
    RECORD(WebstoreBonusMessage);

    int bonusAmount = 0;
    float bonusPercent = 0;
};

/// One product of the web store.
class WebstoreProductMessage : public ExtensibleProtobufMessage {
    RECORD(WebstoreProductMessage);

    std::string id;
    Ptr<WebstorePriceMessage> price;
    Ptr<WebstoreBonusMessage> bonus;
    std::string countryCode;
    bool directCart = false;
};

/// The web store as the server offers it to this player.
class WebstoreMessage : public ExtensibleProtobufMessage {
    RECORD(WebstoreMessage);

    bool enabled = false;
    bool directCart = false;
    /// How the shop offers the web store: 0 not at all, 1 as a choice at purchase, 2 with web buttons of its own.
    int32_t purchaseFlow = 0;
    std::vector<Ptr<WebstoreProductMessage>> products;
    std::string communityPageUrl;
    std::string freeGiftProductId;
    int64_t freeGiftLastClaimedMs = 0;
};

} // namespace velmora
