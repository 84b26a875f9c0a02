#pragma once

namespace velmora {

/// When the limited-time rooms and the furniture events are open to the player.
namespace LTEGates {

bool IsLTERoom();
/// Whoever holds the first furniture event's room has met them, whatever the level.
bool IsDIY();
/// Either of the two.
bool IsLTE();

} // namespace LTEGates

} // namespace velmora
