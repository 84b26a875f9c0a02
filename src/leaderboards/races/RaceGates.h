#pragma once

namespace velmora {

/// Whether the layout has the races; each race adds its own level.
namespace RaceGates {

bool IsTotalWins();
bool IsRoundStreak();
bool IsInfiniteEnergyBoost();

} // namespace RaceGates

} // namespace velmora
