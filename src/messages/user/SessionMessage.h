#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// The current play session and its counters.
class SessionMessage : public ExtensibleProtobufMessage {
    RECORD(SessionMessage);

    /// Seconds from the start to the last action, less the pauses.
    int64_t SessionTime() const;

    int id = 0;
    int day = 0;
    int sessionOfDay = 0;
    int initialLevel = 0;
    int64_t startTimestamp = 0;
    int64_t lastActionTimestamp = 0;
    int64_t pauseTimestamp = 0;
    /// Time spent paused.
    int64_t gapSeconds = 0;
    int finalLevel = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int treasureChestUnlocked = 0;
    int optionsChanged = 0;
    int cellsBought = 0;
    /// Rooms started.
    int64_t expanded = 0;
    int paidGemsEarned = 0;
    int paidGemsUsed = 0;
    int voteCount = 0;
    int freeGemsEarned = 0;
    int freeGemsUsed = 0;
    int normalCellsBought = 0;
};

} // namespace velmora
