/*
 * Ties the saved counters of a level in progress to their serialized field numbers. The numbers
 * identify the values in an existing save, so the order of the lines is free but the numbers are
 * not.
 */
#include "messages/puzzle/AppBoardLevelState.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(AppBoardLevelState) {
    PROTO(1, allItemsUsed);
    PROTO(2, allPaidItemsUsed);
    PROTO(3, lastCollectedDropIngredientType);
    // The member starts at 3, not 0. If a 0 were left out of the data as an empty value, it would
    // read back as 3, so this field is written whatever it holds.
    PROTO(4, numPiecesDroppedSinceLastIngredient).AlwaysWritten();
    PROTO(5, numMovesSinceLastSpiderDrop);
    PROTO(6, numMovesSinceLastIngredientDrop);
    PROTO(7, numMovesSinceLastChocolate);
    PROTO(8, newTilesAtEndGame);
    PROTO(9, reshuffleCount);
    PROTO(10, oneMatchCount);
    PROTO(11, twoMatchCount);
    PROTO(12, totalMatchesMade);
    PROTO(13, collectionItems);
    PROTO(14, collectionItemsDropped);
    PROTO(15, secondaryCollectionItems);
    PROTO(16, vipTickets);
    PROTO(17, vipTicketsDropped);
    PROTO(18, pvpCurrency);
    PROTO(19, pvpCurrencyDropped);
    PROTO(20, doubleShotRockets);
    PROTO(21, rainbowChargeCount);
    PROTO(22, rainbowChargeUseCount);
    PROTO(23, movesLeft);
    PROTO(24, movesMade);
    PROTO(28, boosts);
    PROTO(29, moves);
    PROTO(30, gdtCurrency);
    PROTO(31, gdtCurrencyDropped);
    PROTO(32, superRainbowActive);
    PROTO(33, survivalStreakActive);
    PROTO(34, infiniteEnergyBoostScore);
    PROTO(35, typeDestroyersUsed);
}

} // namespace velmora
