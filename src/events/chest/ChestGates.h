#pragma once

namespace velmora {

/// When the chest event is open to the player.
namespace ChestGates {

bool IsChestEvent();

} // namespace ChestGates

} // namespace velmora
