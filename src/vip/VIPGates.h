#pragma once

namespace velmora {

/// When the VIP episodes are open to the player.
namespace VIPGates {

bool IsVIP();

} // namespace VIPGates

} // namespace velmora
