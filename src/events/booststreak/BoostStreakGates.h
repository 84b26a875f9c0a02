#pragma once

namespace velmora {

/// When the boost streak is open to the player.
namespace BoostStreakGates {

/// The new economy counts the games won with the default rules instead of the level.
bool IsBoostStreak();

} // namespace BoostStreakGates

} // namespace velmora
