#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// The player's progress in one room.
class UserExpansionMessage : public ExtensibleProtobufMessage {
    RECORD(UserExpansionMessage);

    int64_t id = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    /// The chosen option by cell index; 0 while the cell is not done.
    std::vector<int> options;
    bool completedAllCells = false;
    int resetCount = 0;
    /// The narrative choices made, by cell id.
    OrderedMap<int64_t, std::vector<int>> dialogChoices;
    /// The room is done and its closing story has not reached the room-complete dialog: it plays again at the next
    /// visit, so that a game killed during it still ends the room.
    bool completionStoryOwed = false;
    /// The room's completion bonus, paid once.
    bool completionBonusPaid = false;
};

/// A cell's option as old versions saved it.
class UserCellMessage : public ExtensibleProtobufMessage {
    RECORD(UserCellMessage);

    int option = 0;
};

} // namespace velmora
