#pragma once

namespace velmora {

/// The tickets that a won level gives in the sweepstakes: the one rule that the game pays by, that its rules screen
/// states, and that a server crediting tickets can read.
namespace SweepstakesTickets {

constexpr int kHardLevelMultiplier = 3;
constexpr int kTicketDaysMultiplier = 2;

/// The tickets of a win on the `attempt`-th try (1 for the first) before a hard level's or a period's multiplier:
/// under the new puzzle economy 2 for a first try and 1 after, otherwise 3, 2 and then 1.
int BaseTickets(int attempt, bool newEconomy);

/// A win's tickets, hard levels tripled and `multiplier` (1 outside a period) applied.
int ForWin(int attempt, bool newEconomy, bool hard, int multiplier);

} // namespace SweepstakesTickets

} // namespace velmora
