#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

class PuzzleMessage;

/// Passes the start and the end of each level on to the live events.
// TODO(events): the events' share of the level hooks, the popups and the time windows; no window is active yet.
class EventManager {
public:
    static EventManager& Instance();

    bool IsActive(int64_t startTime, int64_t endTime) const;
    void OnPuzzleGameStart(const Ptr<PuzzleMessage>& puzzle);
    void OnPuzzleGameWin(const Ptr<PuzzleMessage>& puzzle, int collectionItems, int secondaryCollectionItems,
                         int movesLeft, int vipTickets, int vipTicketsDropped, int pvpCurrency, int gdtCurrency,
                         int infiniteEnergyBoostScore);
    void OnPuzzleGameLose(const Ptr<PuzzleMessage>& puzzle);
    void OnPuzzleGameEarlyExit(const Ptr<PuzzleMessage>& puzzle);
    /// The level that the home's play button starts: an event's own level, or else the story level.
    Ptr<PuzzleMessage> GetPuzzleAtHome(bool allowEventPuzzles);
    /// Shows the first due popup of the events that ask to be seen before anything else, and answers whether it did;
    /// `completion` runs when that popup closes.
    bool ShowHighPriorityPopupsIfNeeded(const Action<>& completion, bool portrait);
};

} // namespace velmora
