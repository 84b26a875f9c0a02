#pragma once

namespace velmora {

/// When the streak chest is open to the player.
namespace StreakChestGates {

bool IsStreakChest();

} // namespace StreakChestGates

} // namespace velmora
