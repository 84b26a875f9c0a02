#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// One move of a level in progress, kept for the level's report.
class MoveMessage : public ExtensibleProtobufMessage {
    RECORD(MoveMessage);

    /// Counted from 1.
    int move = 0;
    std::vector<int> specialTiles;
    int swapTile1 = 0;
    int swapTile2 = 0;
    std::vector<int> remainingGoals;
    std::vector<int> specialSlots;
    int jumbos = 0;
};

/// One boost used in a level in progress, with the state of the level at that moment.
class BoostUsageMessage : public ExtensibleProtobufMessage {
    RECORD(BoostUsageMessage);

    int itemID = 0;
    /// 1 a boost used during the level, 2 extra moves bought after losing, 11 extra moves added otherwise.
    int boostType = 0;
    int remainingGoalsAtPurchase = 0;
    int movesMadeAtPurchase = 0;
    int matchesMadeAtPurchase = 0;
    /// -1 when the play session has changed since the level started.
    int64_t secondsElapsedAtPurchase = 0;
    int64_t movesRemainingAtPurchase = 0;
};

/// The attempts made at one level.
class LevelProgressMessage : public ExtensibleProtobufMessage {
    RECORD(LevelProgressMessage);

    int attempts = 0;
};

} // namespace velmora
