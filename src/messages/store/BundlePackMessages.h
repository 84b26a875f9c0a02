#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// One item of a bundle pack.
class BundlePackContentMessage : public ProtobufMessage {
    RECORD(BundlePackContentMessage);

    int itemId = 0;
    int quantity = 0;
};

/// A pack of items that the shop sells as one product.
class BundlePackMessage : public ProtobufMessage {
    RECORD(BundlePackMessage);

    /// The id of the web store's twin of the product.
    std::string WebProductId() const;

    int bundleId = 0;
    std::string productId;
    /// The sale window, in seconds.
    int64_t duration = 0;
    std::vector<Ptr<BundlePackContentMessage>> content;
    int minLevel = 0;
    /// Seconds after the window before the pack can start again.
    int64_t cooldown = 0;
    int discount = 0;
    std::string labelInPlaceOfTimer;
    std::string nameKey;
    std::string buttonImage;
    bool payersOnly = false;
};

} // namespace velmora
