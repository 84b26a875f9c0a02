/*
 * Ties the members of a puzzle item to their protobuf field numbers. Encoded data knows a field by
 * its number, so a member can be renamed or moved but must keep its number.
 */
#include "messages/content/PuzzleItemMessage.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(PuzzleItemMessage) {
    PROTO(1, id);
    PROTO(2, bonusAmount);
    PROTO(3, icon);
    PROTO(4, name);
    PROTO(5, bonusType);
    PROTO(6, favorCost);
    PROTO(7, description);
    PROTO(8, labelReplacement);
    PROTO(9, v2);
    PROTO(10, v3);
    PROTO(11, v4);
    PROTO(12, purchaseQuantity);
    PROTO(13, largeIconPrefab);
    PROTO(14, primaryItemId);
    PROTO(15, originalFavorCost);
    PROTO(16, mostPopularTag);
    PROTO(17, bestValueTag);
    PROTO(18, quantityLocKey);
}

} // namespace velmora
