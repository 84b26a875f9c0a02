/*
 * Computes the tickets of a won level: a base from the attempt, then the multipliers.
 */
#include "messages/sweepstakes/SweepstakesTickets.h"

#include <algorithm>

namespace velmora::SweepstakesTickets {

int BaseTickets(int attempt, bool newEconomy) {
    if (newEconomy) {
        return attempt < 2 ? 2 : 1;
    }
    // The floor keeps late wins paying: a sixth try gives 1, not -2.
    return std::max(1, 4 - attempt);
}

int ForWin(int attempt, bool newEconomy, bool hard, int multiplier) {
    const int base = BaseTickets(attempt, newEconomy);
    // A first try at a hard level under the new economy with multiplier 2 gives 2 * 3 * 2 = 12.
    return base * (hard ? kHardLevelMultiplier : 1) * multiplier;
}

} // namespace velmora::SweepstakesTickets
