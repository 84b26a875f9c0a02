#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// Runs the ticket sweepstakes.
// TODO(sweepstakes): the event itself; none is running yet.
class SweepstakesManager {
public:
    static SweepstakesManager& Instance();

    bool IsActive() const;
    void EarnTickets(int amount);
    void LevelWon(int level, bool hard);
    int GetTicketsForLevel(int level, bool hard, bool won) const;
    bool IsMultiplierActive() const;
};

} // namespace velmora
