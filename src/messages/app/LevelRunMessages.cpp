/*
 * Maps the records of a level in progress, its moves and boosts, and a level's attempt count to
 * protobuf fields.
 */
#include "messages/app/LevelRunMessages.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(MoveMessage) {
    PROTO(1, move);
    PROTO(2, specialTiles);
    PROTO(3, swapTile1);
    PROTO(4, swapTile2);
    // Packed puts all the numbers into one length-prefixed block instead of tagging each one.
    PROTO(5, remainingGoals).Packed();
    PROTO(6, specialSlots);
    PROTO(7, jumbos);
}

RECORD_FIELDS(BoostUsageMessage) {
    PROTO(1, itemID);
    PROTO(2, boostType);
    PROTO(3, remainingGoalsAtPurchase);
    PROTO(5, movesMadeAtPurchase);
    PROTO(6, matchesMadeAtPurchase);
    PROTO(7, secondsElapsedAtPurchase);
    PROTO(8, movesRemainingAtPurchase);
}

RECORD_FIELDS(LevelProgressMessage) {
    PROTO(4, attempts);
}

} // namespace velmora
