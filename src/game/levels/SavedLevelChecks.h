#pragma once

#include "messages/puzzle/BoardEnums.h"

namespace velmora {

class AppBoardLevelState;
class PuzzleMessage;

/// What the features take out of a saved level before it is resumed, each in the order of its key: what belonged to
/// an event that has ended since.
struct SavedLevelChecks {
    struct Entry {
        void (*clean)(PuzzleMessage& saved, AppBoardLevelState& state) = nullptr;
    };

    /// Every tile of that currency on the saved board becomes a plastic of one hit.
    static void TurnIntoPlastic(PuzzleMessage& saved, TilePropertyType currency);
    /// The tickets that pieces carry.
    static void RemoveTickets(PuzzleMessage& saved);
};

} // namespace velmora
