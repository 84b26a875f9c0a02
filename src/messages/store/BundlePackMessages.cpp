/*
 * Numbers the fields of bundle packs and derives a pack's web store product id.
 */
#include "messages/store/BundlePackMessages.h"

#include "engine/text/Unicode.h"
#include "messages/base/Fields.h"

namespace velmora {

std::string BundlePackMessage::WebProductId() const {
    // "pack_a" becomes "pack_a_web"; a blank id or one already ending in "_web" is returned
    // unchanged, so the suffix is never doubled.
    return Unicode::IsBlank(productId) || productId.ends_with("_web") ? productId : productId + "_web";
}

RECORD_FIELDS(BundlePackContentMessage) {
    PROTO(1, itemId);
    PROTO(2, quantity);
}

RECORD_FIELDS(BundlePackMessage) {
    PROTO(2, bundleId);
    PROTO(3, productId);
    PROTO(7, duration);
    PROTO(8, content);
    PROTO(9, minLevel);
    PROTO(11, cooldown);
    PROTO(15, discount);
    PROTO(16, labelInPlaceOfTimer);
    PROTO(17, nameKey);
    PROTO(18, buttonImage);
    PROTO(19, payersOnly);
}

} // namespace velmora
