#pragma once

namespace velmora {

/// When the survival streak is open to the player.
namespace SurvivalStreakGates {

/// Whether the layout has it.
bool IsSurvivalStreakEnabled();
bool IsSurvivalStreak();

} // namespace SurvivalStreakGates

} // namespace velmora
