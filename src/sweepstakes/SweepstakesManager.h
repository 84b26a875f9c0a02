#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class ExpansionMessage;

/// Runs the ticket sweepstakes.
// TODO(sweepstakes): the event itself; none is running yet.
// TODO(sweepstakes): the level start dialog's mark of the doubled tickets while the multiplier runs, as a
// LevelStartStrips entry.
// TODO(sweepstakes): its EventsTabEvents contribution: the sweepstakes while they run or the player is their winner
// (IsWinner), in the cells "events/sweepstakes/SweepstakesEventItemView" and
// "events/sweepstakes/SweepstakesEventUpcomingItemView".
// TODO(sweepstakes): its HUDTutorials entry finishes the play step of its tutorial when the play button is pressed.
// TODO(sweepstakes): its CurrencyPictures contribution: the picture of its tickets wherever a screen shows them with an
// amount.
class SweepstakesManager {
public:
    static SweepstakesManager& Instance();

    bool IsActive() const;
    void EarnTickets(int amount);
    void LevelWon(int level, bool hard);
    int GetTicketsForLevel(int level, bool hard, bool won) const;
    bool IsMultiplierActive() const;
    /// Whether the room is the sweepstakes' prize room, while the sweepstakes are on.
    static bool IsWinnerLTE(const Ptr<ExpansionMessage>& expansion);
};

} // namespace velmora
