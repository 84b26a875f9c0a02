#pragma once

namespace velmora {

/// Moves the player on to a level as if the levels before it had been won, for the debug panels, the driver and tests.
namespace DebugLevels {

/// `grantRewards` pays each level's coins and tickets, and with `advanceEvent` moves the running events along too.
void SetLevel(int newLevel, bool advanceEvent = false, bool allowDecrease = false, bool grantRewards = false);

} // namespace DebugLevels

} // namespace velmora
