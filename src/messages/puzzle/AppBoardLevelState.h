/*
 * Holds the part of a running level that goes into a save: counters, the boosts used and the moves
 * made. The members have starting values, so a new object describes a level in which nothing has
 * happened yet.
 */
#pragma once

#include "messages/app/LevelRunMessages.h"
#include "messages/puzzle/BoardEnums.h"

namespace velmora {

/// The saved counters of a level in progress. The running game's BoardLevelState adds its working data to them.
class AppBoardLevelState : public ExtensibleProtobufMessage {
    RECORD(AppBoardLevelState);

    std::vector<int> allItemsUsed;
    std::vector<int> allPaidItemsUsed;
    DropIngredientType lastCollectedDropIngredientType = DropIngredientType::None;
    // Starts at 3, so a new level counts as if three pieces had already dropped since the last
    // ingredient. A changed start also changes what a save without this field reads back as.
    int numPiecesDroppedSinceLastIngredient = 3;
    int numMovesSinceLastSpiderDrop = 0;
    int numMovesSinceLastIngredientDrop = 0;
    int numMovesSinceLastChocolate = 0;
    int newTilesAtEndGame = 0;
    int reshuffleCount = 0;
    int oneMatchCount = 0;
    int twoMatchCount = 0;
    int totalMatchesMade = 0;
    int collectionItems = 0;
    int collectionItemsDropped = 0;
    int secondaryCollectionItems = 0;
    int vipTickets = 0;
    int vipTicketsDropped = 0;
    int pvpCurrency = 0;
    int pvpCurrencyDropped = 0;
    bool doubleShotRockets = false;
    int rainbowChargeCount = 0;
    int rainbowChargeUseCount = 0;
    int movesLeft = 0;
    int movesMade = 0;
    std::vector<Ptr<BoostUsageMessage>> boosts;
    std::vector<Ptr<MoveMessage>> moves;
    int gdtCurrency = 0;
    int gdtCurrencyDropped = 0;
    bool superRainbowActive = false;
    bool survivalStreakActive = false;
    int infiniteEnergyBoostScore = 0;
    int typeDestroyersUsed = 0;
};

} // namespace velmora
