/*
 * All three races share one layout gate, so they are switched on or off together.
 */
#include "leaderboards/races/RaceGates.h"

#include "config/game/Gates.h"

namespace velmora::RaceGates {

bool IsTotalWins() {
    return Gates::LayoutHasRaces();
}

bool IsRoundStreak() {
    return Gates::LayoutHasRaces();
}

bool IsInfiniteEnergyBoost() {
    return Gates::LayoutHasRaces();
}

} // namespace velmora::RaceGates
